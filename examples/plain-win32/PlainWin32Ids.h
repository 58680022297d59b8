// Resource and control identifiers shared by PlainWin32.rc and PlainWin32.cpp.
#pragma once

#define IDM_MAIN 100
#define IDM_FILE_DIALOG 101
#define IDM_FILE_MESSAGE 102
#define IDM_FILE_EXIT 103
#define IDM_VIEW_SKINNED 111

#define IDD_SETTINGS 200
#define IDC_NAME 201
#define IDC_REMEMBER 202
#define IDC_COLOUR 203

#define IDC_OPEN_DIALOG 301
#define IDC_SHOW_MESSAGE 302
#define IDC_SKINNED 303
#define IDC_SMALL 304
#define IDC_LARGE 305
#define IDC_NOTE 306
#define IDC_SIZE_LIST 307
