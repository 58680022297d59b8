/*
 * Keeps an icon as an HICON together with the .ico bytes it was loaded from, if there were any.
 * Loading, assigning and setting a handle all end in Take, which replaces both, measures the icon
 * and notifies. Saving writes the kept bytes unchanged, so images other than the displayed first
 * one survive; an icon without bytes is encoded from its handle as a single 32-bit image.
 */
#include "ui/graphics/Icon.h"

#include "ui/core/ClassBuilder.h"
#include "ui/graphics/Canvas.h"
#include "ui/graphics/DibSection.h"
#include "ui/graphics/GraphicErrors.h"
#include "ui/graphics/LittleEndian.h"

#include <algorithm>
#include <cstring>

namespace veneer {

VENEER_PUBLISH(TIcon) {}

namespace {

[[noreturn]] void Invalid(const String& what) {
    throw EInvalidGraphic("Invalid icon: " + what);
}

using little_endian::Read16;
using little_endian::Read32;

// An .ico file starts with three 16-bit fields (reserved, type, image count), followed by one
// 16-byte entry per image with its data size at byte 8 and its offset at byte 12.
constexpr std::size_t kDirectorySize = 6;
constexpr std::size_t kEntrySize = 16;

} // namespace

TIcon::TIcon() {
    SetTransparent(true);
}

// Takes ownership of icon. The bytes must describe the same picture, or be empty so that
// SaveToStream encodes the handle instead. A null icon leaves the size at 0 x 0.
void TIcon::Take(HICON icon, std::vector<std::uint8_t> file) {
    FHandle.reset(icon);
    FFile = std::move(file);
    FWidth = FHeight = 0;
    ICONINFO info{};
    if (icon && GetIconInfo(icon, &info)) {
        ScopedBitmap colour(info.hbmColor), mask(info.hbmMask); // GetIconInfo hands out copies
        BITMAP bitmap{};
        GetObjectW(info.hbmMask, sizeof bitmap, &bitmap);
        FWidth = bitmap.bmWidth;
        // A monochrome icon keeps its image below the mask in one bitmap of twice the height.
        FHeight = colour ? bitmap.bmHeight : bitmap.bmHeight / 2;
    }
    Changed();
}

void TIcon::SetHandle(HICON icon) {
    Take(icon, {});
}

HICON TIcon::ReleaseHandle() {
    // Released before Take, which would otherwise destroy the icon being handed to the caller.
    HICON icon = FHandle.release();
    Take(nullptr, {});
    return icon;
}

void TIcon::Assign(const TPersistent& source) {
    if (const auto* icon = dynamic_cast<const TIcon*>(&source)) {
        if (icon != this) Take(icon->FHandle ? CopyIcon(icon->FHandle.get()) : nullptr, icon->FFile);
        return;
    }
    TGraphic::Assign(source);
}

void TIcon::LoadFromStream(TStream& stream) {
    const int64_t start = stream.Position();
    std::vector<std::uint8_t> file(static_cast<std::size_t>(std::max<int64_t>(stream.Size() - start, 0)));
    stream.ReadBuffer(file.data(), file.size());
    if (file.size() < kDirectorySize || Read16(file, 0) != 0 || Read16(file, 2) != 1)
        Invalid("not an .ico file");
    const std::size_t count = Read16(file, 4);
    if (count == 0) Invalid("no images");
    if (kDirectorySize + count * kEntrySize > file.size()) Invalid("the directory does not fit in the file");
    std::size_t end = kDirectorySize + count * kEntrySize;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t entry = kDirectorySize + i * kEntrySize;
        // 64-bit values keep offset + size from wrapping round and slipping past the bounds check.
        const std::uint64_t size = Read32(file, entry + 8), offset = Read32(file, entry + 12);
        if (size == 0 || offset + size > file.size())
            Invalid("image " + std::to_string(i) + " does not fit in the file");
        // The picture ends where its furthest image ends: one image of 1128 bytes at offset 22
        // gives 1150. Bytes after that belong to whatever follows in the stream, so they are cut
        // from the copy and the position is set back to this point.
        end = std::max<std::size_t>(end, offset + size);
    }
    const std::uint32_t size = Read32(file, kDirectorySize + 8), offset = Read32(file, kDirectorySize + 12);
    HICON icon =
        CreateIconFromResourceEx(file.data() + offset, size, TRUE, 0x00030000, 0, 0, LR_DEFAULTCOLOR);
    if (!icon) Invalid("the first image cannot be read");
    file.resize(end);
    stream.SetPosition(start + static_cast<int64_t>(end));
    // Reached only after all checks have passed, so a rejected file leaves the current icon in
    // place.
    Take(icon, std::move(file));
}

void TIcon::SaveToStream(TStream& stream) {
    if (Empty()) return;
    const std::vector<std::uint8_t> file = FFile.empty() ? EncodeFromHandle() : FFile;
    stream.WriteBuffer(file.data(), file.size());
}

std::vector<std::uint8_t> TIcon::EncodeFromHandle() const {
    // One image: a 32-bit colour part (with the icon's alpha where it has one) and the 1-bit mask.
    const int width = FWidth, height = FHeight;
    DibSection colour = CreateDibSection(width, height, 32);
    DibSection mask = CreateDibSection(width, height, 32);
    std::memset(mask.Bits, 0xFF, mask.Stride() * height); // the mask is drawn with SRCAND
    {
        MemoryDC dc = CreateMemoryDC();
        {
            ScopedSelectObject select(dc.get(), colour.Handle.get());
            DrawIconEx(dc.get(), 0, 0, FHandle.get(), width, height, 0, nullptr, DI_IMAGE);
        }
        ScopedSelectObject select(dc.get(), mask.Handle.get());
        DrawIconEx(dc.get(), 0, 0, FHandle.get(), width, height, 0, nullptr, DI_MASK);
    }
    // Both drawings must be finished before the section memory is read below.
    GdiFlush();
    const std::size_t maskStride = BmpImage::BmpStride(width, 1);
    // Header, colour rows and mask rows; mask rows are padded to four bytes. A 16 x 16 icon takes
    // 40 + 1024 + 4 * 16 = 1128 bytes.
    const std::size_t imageSize = 40 + std::size_t(width) * height * 4 + maskStride * height;
    std::vector<std::uint8_t> out;
    little_endian::Append(out, 0, 2);
    little_endian::Append(out, 1, 2);
    little_endian::Append(out, 1, 2);
    // The directory has one byte per dimension, in which 0 stands for 256.
    little_endian::Append(out, width >= 256 ? 0 : width, 1);
    little_endian::Append(out, height >= 256 ? 0 : height, 1);
    little_endian::Append(out, 0, 2);
    little_endian::Append(out, 1, 2);
    little_endian::Append(out, 32, 2);
    little_endian::Append(out, static_cast<std::uint32_t>(imageSize), 4);
    little_endian::Append(out, static_cast<std::uint32_t>(kDirectorySize + kEntrySize), 4);
    little_endian::Append(out, 40, 4);
    little_endian::Append(out, width, 4);
    little_endian::Append(out, height * 2, 4); // colour and mask
    little_endian::Append(out, 1, 2);
    little_endian::Append(out, 32, 2);
    for (int i = 0; i < 6; ++i)
        little_endian::Append(out, 0, 4);
    // The sections are top-down but the rows in an icon image run bottom-up, so both parts are
    // written from the last row.
    for (int y = height - 1; y >= 0; --y)
        out.insert(out.end(), colour.Row(y), colour.Row(y) + width * 4);
    for (int y = height - 1; y >= 0; --y) {
        std::vector<std::uint8_t> row(maskStride, 0);
        for (int x = 0; x < width; ++x)
            if (mask.Row(y)[x * 4] != 0) row[x / 8] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
        out.insert(out.end(), row.begin(), row.end());
    }
    return out;
}

void TIcon::LoadFromResourceName(HINSTANCE instance, const String& name) {
    HICON icon =
        static_cast<HICON>(LoadImageW(instance, Widen(name).c_str(), IMAGE_ICON, 0, 0, LR_DEFAULTSIZE));
    if (!icon) throw EResNotFound("Icon resource " + name + " not found");
    Take(icon, {});
}

void TIcon::Draw(TCanvas& canvas, const RECT& rect) {
    if (Empty()) return;
    DrawIconEx(canvas.Handle(), rect.left, rect.top, FHandle.get(), rect.right - rect.left,
               rect.bottom - rect.top, 0, nullptr, DI_NORMAL);
}

} // namespace veneer
