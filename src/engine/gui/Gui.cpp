/*
 * Draws the immediate controls into Dear ImGui's current window and asks it about clicks, typing
 * and scrolling. Each control turns its rectangle into screen pixels through the current GuiFrame
 * region, which also begins the frame when none is running. The layout variants first take a row
 * from that region and then call the plain control. RunPass resets the shared colours and the
 * enabled flag, runs the GUI pass and finishes the frame.
 */
#include "engine/gui/Gui.h"

#include "engine/gui/GuiFrame.h"
#include "engine/scene/Passes.h"

#include <imgui.h>

#include <cfloat>

namespace engine {
namespace {

constexpr float PADDING = 6;
constexpr float LAYOUT_SPACING = 4;
constexpr float CORNER_RADIUS = 4;
constexpr float DISABLED_ALPHA = 0.5f;
constexpr float HOVERED_LIGHT = 0.12f;
constexpr float PRESSED_LIGHT = 0.25f;
constexpr std::size_t LONGEST_TYPED_TEXT = 1024;
// Label splits an eGuiAnchor into column and row by this, so the enum must keep its order of three
// to a row.
constexpr int ANCHORS_PER_ROW = 3;

ImVec2 ToGui(Vector2 vector) {
    return {vector.x, vector.y};
}

ImU32 Tinted(Color color) {
    const Color tinted = color * Gui::color;
    // Being disabled only lowers the alpha: the default background goes from 0.9 to 0.45.
    return ImGui::ColorConvertFloat4ToU32(
        {tinted.r, tinted.g, tinted.b, tinted.a * (Gui::isEnabled ? 1 : DISABLED_ALPHA)});
}

Rect OnScreen(Rect rect) {
    const Vector2 origin = GuiFrame::CurrentRegion().origin;
    return Rect::FromMinMax(origin + rect.Min(), origin + rect.Max());
}

float WrapWidth(float width, const GuiStyle& style) {
    // Dear ImGui takes a wrap width of 0 as no wrapping, so a wrapping text in an empty rectangle
    // gets 1 instead.
    return style.wrapsWords ? std::max(width, 1.0f) : 0;
}

float FontSize(const GuiStyle& style) {
    return static_cast<float>(std::max(style.fontSize, 1));
}

Vector2 Measure(const std::string& text, float width, const GuiStyle& style) {
    const ImVec2 size = GuiFrame::Font().CalcTextSizeA(FontSize(style), FLT_MAX, WrapWidth(width, style), text.c_str());
    return {size.x, size.y};
}

void Fill(Rect rect, Color color) {
    // This goes before GetWindowDrawList, because it may have to begin the frame that gives ImGui
    // a window to draw in.
    const Rect area = OnScreen(rect);
    ImGui::GetWindowDrawList()->AddRectFilled(ToGui(area.Min()), ToGui(area.Max()), Tinted(color), CORNER_RADIUS);
}

/// Takes the next row of the region's layout.
Rect NextRow(float width, float height) {
    GuiFrame::Region& region = GuiFrame::CurrentRegion();
    // The row starts where the last one ended, plus the spacing: after a first row 20 high, the
    // second starts at 24.
    const Rect row{0, region.usedHeight, width, height};
    region.usedHeight += height + LAYOUT_SPACING;
    // A scroll view learns the size of its content from this.
    ImGui::SetCursorScreenPos(ToGui(region.origin + Vector2(0, row.y)));
    ImGui::Dummy({0, height});
    return row;
}

/// ImGui keeps the offset, so the caller's counts only when it is not the one that it was last given.
Vector2 SyncScroll(Vector2 wanted) {
    ImGuiStorage& storage = *ImGui::GetStateStorage();
    const ImGuiID keyX = ImGui::GetID("x");
    const ImGuiID keyY = ImGui::GetID("y");
    Vector2 offset(ImGui::GetScrollX(), ImGui::GetScrollY());
    // The storage holds the offset that was last returned. If that was 40 and the user has
    // scrolled to 60, a caller that passes 40 gets 60 back; one that passes 0 moves the view to
    // the top. Storage and scroll belong to the current window, so the scroll view's region must
    // be open already.
    if (wanted != Vector2(storage.GetFloat(keyX), storage.GetFloat(keyY))) {
        offset = wanted;
        ImGui::SetScrollX(wanted.x);
        ImGui::SetScrollY(wanted.y);
    }
    storage.SetFloat(keyX, offset.x);
    storage.SetFloat(keyY, offset.y);
    return offset;
}

} // namespace

void Gui::Label(Rect rect, const std::string& text, const GuiStyle& style) {
    const Rect area = OnScreen(rect);
    const int anchor = static_cast<int>(style.anchor);
    // MIDDLE_RIGHT is 5, so column 2 and row 1 give (1, 0.5). A text of 40 by 16 in an area of 100
    // by 20 then starts 60 across and 2 down. The block is aligned as a whole; its wrapped lines
    // all start at its left edge.
    const Vector2 alignment = Vector2(anchor % ANCHORS_PER_ROW, anchor / ANCHORS_PER_ROW) / 2.0f;
    const Vector2 corner = area.Min() + (area.Size() - Measure(text, rect.width, style)) * alignment;
    ImGui::GetWindowDrawList()->AddText(&GuiFrame::Font(), FontSize(style), ToGui(corner), Tinted(style.textColor),
                                        text.c_str(), nullptr, WrapWidth(rect.width, style));
}

void Gui::Box(Rect rect, const std::string& text, const GuiStyle& style) {
    Fill(rect, backgroundColor);
    Label(rect, text, style);
}

bool Gui::Button(Rect rect, const std::string& text, const GuiStyle& style) {
    const Rect area = OnScreen(rect);
    // The id is taken even when the button is disabled or empty, so that the controls after it
    // keep theirs.
    const std::string id = std::to_string(GuiFrame::NextId());
    bool wasClicked = false;
    float light = 0;
    // Dear ImGui does not accept an invisible button without a size.
    if (isEnabled && rect.width > 0 && rect.height > 0) {
        ImGui::SetCursorScreenPos(ToGui(area.Min()));
        wasClicked = ImGui::InvisibleButton(id.c_str(), ToGui(area.Size()));
        if (ImGui::IsItemHovered()) {
            light = ImGui::IsItemActive() ? PRESSED_LIGHT : HOVERED_LIGHT;
        }
    }
    Fill(rect, Color::Lerp(backgroundColor, Colors::WHITE, light));
    Label(rect, text, style);
    return wasClicked;
}

std::string Gui::TextField(Rect rect, std::string text) {
    const Rect area = OnScreen(rect);
    const float fontSize = FontSize({});
    // InputText edits in place and cannot grow the string, so zeros are added as room to type. A
    // text already longer than the limit keeps its length and gets no more room.
    text.resize(std::max(text.size(), LONGEST_TYPED_TEXT));
    ImGui::SetCursorScreenPos(ToGui(area.Min()));
    ImGui::SetNextItemWidth(area.width);
    // The scale is relative to the size the font was loaded at: 16 over 26 is about 0.62. It is
    // set back to 1 below, since it belongs to the whole window.
    ImGui::SetWindowFontScale(fontSize / GuiFrame::Font().FontSize);
    // Centres the line: a field 30 high with a font of 16 gets 7 above and below.
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, {PADDING, std::max(0.0f, (area.height - fontSize) / 2)});
    // The size counts the string's own terminator. The "##" keeps the id from being shown as a
    // label.
    ImGui::InputText(("##" + std::to_string(GuiFrame::NextId())).c_str(), text.data(), text.size() + 1,
                     isEnabled ? ImGuiInputTextFlags_None : ImGuiInputTextFlags_ReadOnly);
    ImGui::PopStyleVar();
    ImGui::SetWindowFontScale(1);
    // Going through c_str cuts the text at its first zero and so drops the room that was added.
    return text.c_str();
}

Vector2 Gui::BeginScrollView(Rect view, Vector2 scroll, Rect content) {
    GuiFrame::BeginRegion(view, content.Size(), true);
    // A control placed at the content's minimum corner then appears at the view's top left while
    // nothing is scrolled.
    GuiFrame::CurrentRegion().origin -= content.Min();
    return SyncScroll(scroll);
}

void Gui::EndScrollView() {
    GuiFrame::EndRegion();
}

void Gui::BeginArea(Rect area) {
    GuiFrame::BeginRegion(area, {}, false);
}

void Gui::EndArea() {
    GuiFrame::EndRegion();
}

Vector2 Gui::BeginLayoutScrollView(Vector2 scroll) {
    const GuiFrame::Region region = GuiFrame::CurrentRegion();
    // With 100 of 300 pixels used, the view gets the other 200. The empty content rectangle lets
    // ImGui take the size from the rows that NextRow puts in.
    return BeginScrollView(NextRow(region.size.x, region.size.y - region.usedHeight), scroll, {});
}

void Gui::LayoutLabel(const std::string& text, const GuiStyle& style) {
    const float width = GuiFrame::CurrentRegion().size.x;
    Label(NextRow(width, TextHeight(text, width, style)), text, style);
}

bool Gui::LayoutButton(const std::string& text, const GuiStyle& style) {
    const Vector2 size = Measure(text, GuiFrame::CurrentRegion().size.x, style) + 2 * PADDING;
    return Button(NextRow(size.x, size.y), text, style);
}

std::string Gui::LayoutTextField(std::string text) {
    return TextField(NextRow(GuiFrame::CurrentRegion().size.x, FontSize({}) + 2 * PADDING), std::move(text));
}

float Gui::TextHeight(const std::string& text, float width, const GuiStyle& style) {
    // Measuring needs the font alone, so this does not begin a frame.
    return Measure(text, width, style).y;
}

void Gui::SetSkin(const GuiSkin* skin) {
    static const GuiSkin PLAIN;
    const GuiSkin& sizes = skin != nullptr ? *skin : PLAIN;
    // Called for its effect: it creates the context that GetStyle needs.
    GuiFrame::Font();
    ImGui::GetStyle().ScrollbarSize = std::max(sizes.scrollBarWidth, 1.0f);
    ImGui::GetStyle().GrabMinSize = std::max(sizes.sliderWidth, 1.0f);
}

void Gui::RunPass() {
    // Whatever a component changes lasts through the rest of the pass, so the next pass has to
    // start afresh.
    isEnabled = true;
    color = Colors::WHITE;
    backgroundColor = DEFAULT_BACKGROUND;
    Passes::Run(Passes::ePass::GUI);
    GuiFrame::Finish();
}

} // namespace engine
