/*
 * Runs Dear ImGui's frame behind a stack of regions, where an empty stack means that no frame is
 * running. The first CurrentRegion call of a pass feeds in the size, time and input, and opens a
 * window over the whole screen. BeginRegion and EndRegion nest child windows in it. Finish closes
 * what is left, renders, and keeps the draw data for DrawData to give out.
 */
#include "engine/gui/GuiFrame.h"

#include "BuildConfig.h"
#include "engine/core/Lasting.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"

#include <imgui.h>

namespace engine {
namespace {

/// Glyphs are drawn once at this size, and scaled.
constexpr float ATLAS_FONT_SIZE = 26;
constexpr float SHORTEST_FRAME = 1e-4f;
// Pairs of first and last code points, ended by the 0 that Dear ImGui looks for.
constexpr std::array<ImWchar, 9> GLYPH_RANGES{0x20, 0x17F, 0x400, 0x52F, 0x2010, 0x2027, 0x20A0, 0x20BF, 0};
constexpr std::array<std::pair<ImGuiKey, eKey>, 8> EDITING_KEYS{{
    {ImGuiKey_LeftArrow, eKey::LEFT},
    {ImGuiKey_RightArrow, eKey::RIGHT},
    {ImGuiKey_Home, eKey::HOME},
    {ImGuiKey_End, eKey::END},
    {ImGuiKey_Delete, eKey::DELETE},
    {ImGuiKey_Backspace, eKey::BACKSPACE},
    {ImGuiKey_Enter, eKey::ENTER},
    {ImGuiKey_Escape, eKey::ESCAPE},
}};

struct Frame {
    /// Empty between frames.
    std::vector<GuiFrame::Region> regions;
    // Starts again with each frame, so that the same order of calls gives a control the same id as
    // before.
    unsigned lastId = 0;
    const ImDrawData* drawData = nullptr;
};

ImFont* CreateContext() {
    ImGui::CreateContext();
    ImGui::GetStyle().WindowPadding = {0, 0};
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    // Promises that the renderer adds each command's vertex offset, which lets a list outgrow its
    // 16-bit indices.
    io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
    for (const auto& [guiKey, key] : EDITING_KEYS) {
        // The key's own number serves as its index in KeysDown, which FeedInput fills from the
        // same table.
        io.KeyMap[guiKey] = static_cast<int>(key);
    }
    ImFontConfig config;
    config.OversampleH = 1;
    ImFont* font = io.Fonts->AddFontFromFileTTF(BuildConfig::BODY_FONT, ATLAS_FONT_SIZE, &config, GLYPH_RANGES.data());
    io.Fonts->Build();
    return font;
}

void FeedInput(ImGuiIO& io) {
    const std::vector<Touch>& touches = Input::Touches();
    const Vector2 pointer = touches.empty() ? Input::PointerPosition() : touches.front().position;
    // Input measures from the bottom and Dear ImGui from the top: 700 on a screen 720 high becomes
    // 20.
    io.MousePos = {pointer.x, io.DisplaySize.y - pointer.y};
    // A touch that is over still gives its position for that frame, so the release lands where the
    // finger was.
    io.MouseDown[ImGuiMouseButton_Left] = !touches.empty() && !touches.front().IsOver();
    io.MouseWheel = Input::Wheel().y;
    io.AddInputCharactersUTF8(Input::TypedText().c_str());
    for (const auto& [guiKey, key] : EDITING_KEYS) {
        io.KeysDown[static_cast<int>(key)] = Input::IsHeld(key);
    }
}

void BeginFrame() {
    GuiFrame::Font();
    const Vector2 size = Display::Size();
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = {size.x, size.y};
    // Dear ImGui needs a time step above 0, which a frame without elapsed time would not give.
    io.DeltaTime = std::max(Time::UnscaledDelta(), SHORTEST_FRAME);
    FeedInput(io);
    ImGui::NewFrame();
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize(io.DisplaySize);
    ImGui::Begin("Screen", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoMove |
                     ImGuiWindowFlags_NoNav | ImGuiWindowFlags_NoScrollWithMouse);
    Lasting<Frame>().regions.push_back({{0, 0}, size});
}

} // namespace

ImFont& GuiFrame::Font() {
    static ImFont* const font = CreateContext();
    return *font;
}

GuiFrame::Region& GuiFrame::CurrentRegion() {
    std::vector<Region>& regions = Lasting<Frame>().regions;
    if (regions.empty()) {
        BeginFrame();
    }
    // The reference holds only until a region is opened or closed, since either changes the
    // vector.
    return regions.back();
}

unsigned GuiFrame::NextId() {
    return ++Lasting<Frame>().lastId;
}

void GuiFrame::BeginRegion(Rect rect, Vector2 contentSize, bool isScrolling) {
    // Asking for the region comes before the ImGui calls, because it may begin the frame.
    const Vector2 corner = CurrentRegion().origin + rect.Min();
    const ImGuiWindowFlags flags = isScrolling ? ImGuiWindowFlags_HorizontalScrollbar
                                               : ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoScrollWithMouse;
    ImGui::SetCursorScreenPos({corner.x, corner.y});
    ImGui::SetNextWindowContentSize({contentSize.x, contentSize.y});
    // Dear ImGui reads a child size of 0 or less as the space that remains, so an empty rectangle
    // becomes one pixel instead.
    ImGui::BeginChild(NextId(), {std::max(rect.width, 1.0f), std::max(rect.height, 1.0f)}, false,
                      flags | ImGuiWindowFlags_NoNav);
    // The cursor already includes the scroll offset, so controls placed from this origin move with
    // the content.
    const ImVec2 origin = ImGui::GetCursorScreenPos();
    // A visible vertical bar takes its width from the content: 300 with a bar of 16 leaves 284.
    const float width = rect.width - (ImGui::GetScrollMaxY() > 0 && isScrolling ? ImGui::GetStyle().ScrollbarSize : 0);
    Lasting<Frame>().regions.push_back({{origin.x, origin.y}, {width, rect.height}});
}

void GuiFrame::EndRegion() {
    std::vector<Region>& regions = Lasting<Frame>().regions;
    // The first region is the screen, which Finish closes with End; a surplus call therefore does
    // nothing.
    if (regions.size() > 1) {
        regions.pop_back();
        ImGui::EndChild();
    }
}

void GuiFrame::Finish() {
    Frame& frame = Lasting<Frame>();
    // Cleared before the early return, so that a pass without controls does not leave the last
    // picture standing.
    frame.drawData = nullptr;
    if (frame.regions.empty()) {
        return;
    }
    while (frame.regions.size() > 1) {
        EndRegion();
    }
    ImGui::End();
    ImGui::Render();
    frame.regions.clear();
    frame.lastId = 0;
    frame.drawData = ImGui::GetDrawData();
}

const ImDrawData* GuiFrame::DrawData() {
    return Lasting<Frame>().drawData;
}

} // namespace engine
