// TIcon: a picture held in an HICON, read from .ico streams and icon resources, drawn with its mask.
#pragma once

#include "ui/graphics/GdiHandles.h"
#include "ui/graphics/Graphic.h"

#include <cstdint>
#include <vector>

namespace veneer {

class TIcon : public TGraphic {
    VENEER_CLASS(TIcon, TGraphic)
public:
    TIcon();

    void Assign(const TPersistent& source) override;

    bool Empty() const override { return !FHandle; }
    int Width() const override { return FWidth; }
    int Height() const override { return FHeight; }

    // The icon, still owned by this object.
    HICON Handle() const { return FHandle.get(); }
    // Takes ownership of icon.
    void SetHandle(HICON icon);
    // Gives the icon up to the caller, leaving this object empty.
    [[nodiscard]] HICON ReleaseHandle();

    // An .ico file from the stream's position: its first image. EInvalidGraphic when malformed.
    void LoadFromStream(TStream& stream) override;
    // The .ico file read last, or one 32-bit image made from the handle.
    void SaveToStream(TStream& stream) override;
    // An RT_GROUP_ICON resource at the system's icon size; EResNotFound when there is none.
    void LoadFromResourceName(HINSTANCE instance, const String& name);

protected:
    void Draw(TCanvas& canvas, const RECT& rect) override;

private:
    void Take(HICON icon, std::vector<std::uint8_t> file);
    std::vector<std::uint8_t> EncodeFromHandle() const;

    ScopedIcon FHandle;
    int FWidth = 0;
    int FHeight = 0;
    std::vector<std::uint8_t> FFile; // the .ico the icon came from, kept for saving it unchanged
};

} // namespace veneer
