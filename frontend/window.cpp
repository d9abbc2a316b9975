// Every SDL and ImGui backend call of the game lives in this file: later ImGui versions renamed
// the backends, and keeping them together keeps such a change to one place.
#include "frontend/window.h"

#include <SDL.h>
#include <imgui.h>
#include <imgui_impl_sdl.h>
#include <imgui_impl_sdlrenderer.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "frontend/desktop_notifications.h"
#include "frontend/draw.h"
#include "frontend/renderer.h"
#include "host/game_host.h"
#include "platform/engine/log.h"
#include "platform/engine/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/input_field.h"

namespace frontend {
namespace {

constexpr SDL_Color kBackground{18, 20, 26, 255};
constexpr int kMinimumWidth = 180, kMinimumHeight = 320;
constexpr int kDefaultFrameRate = 60;
// While minimized no frames run; the loop still wakes now and then to notice a quit.
constexpr int kMinimizedWaitMs = 250;

struct SdlDeleter {
  void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
  void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
  void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
};
using WindowPtr = std::unique_ptr<SDL_Window, SdlDeleter>;
using RendererPtr = std::unique_ptr<SDL_Renderer, SdlDeleter>;
using TexturePtr = std::unique_ptr<SDL_Texture, SdlDeleter>;

// Holds SDL's video subsystem while it lives.
class VideoSubsystem {
 public:
  VideoSubsystem() = default;
  VideoSubsystem(const VideoSubsystem&) = delete;
  VideoSubsystem& operator=(const VideoSubsystem&) = delete;
  ~VideoSubsystem() {
    if (up_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  bool Init(std::string& error) {
    up_ = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (!up_) error = std::string("SDL video could not start: ") + SDL_GetError();
    return up_;
  }

 private:
  bool up_ = false;
};

// ---- submitting ImGui's draw data to SDL --------------------------------------------------------
//
// Every box of the UI is a fan of triangles of one colour. SDL's software renderer draws a
// triangle pixel by pixel through its texture path, many times slower than it fills a
// rectangle, so there a large convex fan of one solid colour is filled as one rectangle per
// pixel row (pixel centres inside, as the triangles would cover them); everything else goes to
// SDL_RenderGeometryRaw in order.

constexpr float kMinRowFillArea = 1024;  // px²: smaller fans are cheaper as triangles

struct SolidFan {
  ImU32 color = 0;
  int triangles = 0;
  std::vector<ImVec2> outline;  // centre first, then the rim in order
};

// The fan of solid (untextured) triangles of one colour that starts at index k, if any: each
// next triangle shares the centre and the previous triangle's last rim vertex.
std::optional<SolidFan> SolidFanAt(const ImDrawVert* vtx, const ImDrawIdx* idx, unsigned k, unsigned count,
                                   ImVec2 white) {
  auto solid = [&](ImDrawIdx i, ImU32 color) {
    return vtx[i].col == color && vtx[i].uv.x == white.x && vtx[i].uv.y == white.y;
  };
  const ImU32 color = vtx[idx[k]].col;
  if (!solid(idx[k], color) || !solid(idx[k + 1], color) || !solid(idx[k + 2], color)) return std::nullopt;
  SolidFan fan{color, 1, {vtx[idx[k]].pos, vtx[idx[k + 1]].pos, vtx[idx[k + 2]].pos}};
  for (unsigned t = k + 3; t + 2 < count; t += 3) {
    if (idx[t] != idx[k] || idx[t + 1] != idx[t - 1] || !solid(idx[t + 2], color)) break;
    fan.outline.push_back(vtx[idx[t + 2]].pos);
    ++fan.triangles;
  }
  return fan;
}

bool IsConvex(const std::vector<ImVec2>& polygon) {
  int sign = 0;
  const size_t n = polygon.size();
  for (size_t i = 0; i < n; ++i) {
    const ImVec2 a = polygon[i], b = polygon[(i + 1) % n], c = polygon[(i + 2) % n];
    const float cross = (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
    if (cross == 0) continue;
    const int s = cross > 0 ? 1 : -1;
    if (sign != 0 && s != sign) return false;
    sign = s;
  }
  return sign != 0;
}

ImVec4 Bounds(const std::vector<ImVec2>& points) {
  ImVec4 b{FLT_MAX, FLT_MAX, -FLT_MAX, -FLT_MAX};
  for (ImVec2 p : points) b = {std::min(b.x, p.x), std::min(b.y, p.y), std::max(b.z, p.x), std::max(b.w, p.y)};
  return b;
}

bool WorthFillingByRows(const SolidFan& fan) {
  const ImVec4 b = Bounds(fan.outline);
  return (b.z - b.x) * (b.w - b.y) >= kMinRowFillArea && IsConvex(fan.outline);
}

// Fills a convex polygon one rectangle per pixel row.
void FillByRows(SDL_Renderer* sdl, const SolidFan& fan, std::vector<SDL_Rect>& rows) {
  const ImVec4 b = Bounds(fan.outline);
  const float minY = b.y, maxY = b.w;
  rows.clear();
  const size_t n = fan.outline.size();
  for (int y = static_cast<int>(std::ceil(minY - 0.5f)); static_cast<float>(y) + 0.5f < maxY; ++y) {
    const float centre = static_cast<float>(y) + 0.5f;
    float left = FLT_MAX, right = -FLT_MAX;
    for (size_t i = 0; i < n; ++i) {
      const ImVec2 a = fan.outline[i], b = fan.outline[(i + 1) % n];
      if ((a.y <= centre) == (b.y <= centre)) continue;  // the edge does not cross this row
      const float x = a.x + (centre - a.y) * (b.x - a.x) / (b.y - a.y);
      left = std::min(left, x);
      right = std::max(right, x);
    }
    const int x0 = static_cast<int>(std::ceil(left - 0.5f)), x1 = static_cast<int>(std::ceil(right - 0.5f));
    if (x1 > x0) rows.push_back({x0, y, x1 - x0, 1});
  }
  if (rows.empty()) return;
  const ImU32 c = fan.color;
  // Opaque fills need no blending, and SDL fills unblended rectangles far faster.
  const bool opaque = ((c >> IM_COL32_A_SHIFT) & 0xFF) == 0xFF;
  SDL_SetRenderDrawBlendMode(sdl, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(sdl, static_cast<Uint8>(c >> IM_COL32_R_SHIFT), static_cast<Uint8>(c >> IM_COL32_G_SHIFT),
                         static_cast<Uint8>(c >> IM_COL32_B_SHIFT), static_cast<Uint8>(c >> IM_COL32_A_SHIFT));
  SDL_RenderFillRects(sdl, rows.data(), static_cast<int>(rows.size()));
}

// Whether the six indices at idx make the axis-aligned quad of one colour that
// ImDrawList::PrimRect writes, untextured or on the atlas's white pixel (a glyph's quad is
// textured); then rect and color are set.
bool IsPlainQuad(const ImDrawVert* vtx, const ImDrawIdx* idx, bool textured, ImVec2 white, SDL_FRect& rect,
                 ImU32& color) {
  const ImDrawIdx k = idx[0];
  if (idx[1] != k + 1 || idx[2] != k + 2 || idx[3] != k || idx[4] != k + 2 || idx[5] != k + 3) return false;
  const ImDrawVert *a = vtx + k, *b = a + 1, *c = a + 2, *d = a + 3;
  if (a->col != b->col || a->col != c->col || a->col != d->col) return false;
  if (textured)
    for (const ImDrawVert* v : {a, b, c, d})
      if (v->uv.x != white.x || v->uv.y != white.y) return false;
  if (a->pos.y != b->pos.y || b->pos.x != c->pos.x || c->pos.y != d->pos.y || d->pos.x != a->pos.x) return false;
  rect = {std::min(a->pos.x, c->pos.x), std::min(a->pos.y, c->pos.y), std::abs(c->pos.x - a->pos.x),
          std::abs(c->pos.y - a->pos.y)};
  color = a->col;
  return true;
}

// With rowFills false every triangle goes to SDL as it is (what a GPU renderer prefers).
void SubmitDrawData(SDL_Renderer* sdl, const ImDrawData& data, bool rowFills) {
  const ImVec2 white = ImGui::GetFontTexUvWhitePixel();
  const float width = data.DisplaySize.x, height = data.DisplaySize.y;
  std::vector<SDL_Rect> rows;
  SDL_RenderSetViewport(sdl, nullptr);
  for (int n = 0; n < data.CmdListsCount; ++n) {
    const ImDrawList& list = *data.CmdLists[n];
    for (const ImDrawCmd& cmd : list.CmdBuffer) {
      if (cmd.UserCallback) {
        if (cmd.UserCallback != ImDrawCallback_ResetRenderState) cmd.UserCallback(&list, &cmd);
        continue;
      }
      const float x0 = std::max(cmd.ClipRect.x - data.DisplayPos.x, 0.0f);
      const float y0 = std::max(cmd.ClipRect.y - data.DisplayPos.y, 0.0f);
      const float x1 = std::min(cmd.ClipRect.z - data.DisplayPos.x, width);
      const float y1 = std::min(cmd.ClipRect.w - data.DisplayPos.y, height);
      if (x1 <= x0 || y1 <= y0) continue;
      const SDL_Rect clip{static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0),
                          static_cast<int>(y1 - y0)};
      SDL_RenderSetClipRect(sdl, &clip);
      const ImDrawVert* vtx = list.VtxBuffer.Data + cmd.VtxOffset;
      const ImDrawIdx* idx = list.IdxBuffer.Data + cmd.IdxOffset;
      const int vertices = list.VtxBuffer.Size - static_cast<int>(cmd.VtxOffset);
      auto triangles = [&](unsigned from, unsigned to) {
        if (to <= from) return;
        // Untextured shapes blend by the renderer's draw mode, which the fills below change.
        SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
        SDL_RenderGeometryRaw(sdl, static_cast<SDL_Texture*>(cmd.GetTexID()), &vtx->pos.x, sizeof(ImDrawVert),
                              reinterpret_cast<const SDL_Color*>(&vtx->col), sizeof(ImDrawVert), &vtx->uv.x,
                              sizeof(ImDrawVert), vertices, idx + from, static_cast<int>(to - from),
                              sizeof(ImDrawIdx));
      };
      unsigned pending = 0, k = 0;
      while (rowFills && k + 2 < cmd.ElemCount) {
        // A quad of one colour, of any size, is one rectangle.
        SDL_FRect rect;
        ImU32 color;
        if (k + 6 <= cmd.ElemCount && IsPlainQuad(vtx, idx + k, cmd.GetTexID() != nullptr, white, rect, color)) {
          triangles(pending, k);
          const auto alpha = static_cast<Uint8>(color >> IM_COL32_A_SHIFT);
          SDL_SetRenderDrawBlendMode(sdl, alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
          SDL_SetRenderDrawColor(sdl, static_cast<Uint8>(color >> IM_COL32_R_SHIFT),
                                 static_cast<Uint8>(color >> IM_COL32_G_SHIFT),
                                 static_cast<Uint8>(color >> IM_COL32_B_SHIFT), alpha);
          SDL_RenderFillRectF(sdl, &rect);
          k += 6;
          pending = k;
          continue;
        }
        const std::optional<SolidFan> fan = SolidFanAt(vtx, idx, k, cmd.ElemCount, white);
        if (!fan) {
          k += 3;
          continue;
        }
        const unsigned end = k + 3 * static_cast<unsigned>(fan->triangles);
        if (WorthFillingByRows(*fan)) {
          triangles(pending, k);  // what lies beneath first
          FillByRows(sdl, *fan, rows);
          pending = end;
        }
        k = end;
      }
      triangles(pending, cmd.ElemCount);
    }
  }
  SDL_RenderSetClipRect(sdl, nullptr);
}

// An ImGui context that draws the UI tree through one SDL renderer.
class UiSession {
 public:
  UiSession() = default;
  UiSession(const UiSession&) = delete;
  UiSession& operator=(const UiSession&) = delete;
  ~UiSession();
  // With a window the SDL2 platform backend runs too (frame timing); offscreen it needs none.
  bool Start(SDL_Window* window, SDL_Renderer* sdl, std::string& error);
  // Draws the UI into the renderer's current target, width × height pixels, unless `always` is
  // false and the window shows exactly that already (nothing then needs presenting, which spares
  // the rasteriser while the game is at rest). True when it drew.
  bool Draw(engine::Engine& engine, int width, int height, bool always);

 private:
  // Whether the draw data just built is the window's last drawn frame (kept in `building_`).
  bool InWindowAlready(const ImDrawData& data);
  SDL_Renderer* sdl_ = nullptr;
  bool software_ = false;
  std::vector<char> inWindow_, building_;  // the draw data the window shows, and this frame's
  ImGuiContext* context_ = nullptr;
  bool platformBackend_ = false;
  bool rendererBackend_ = false;
  std::unique_ptr<Renderer> renderer_;
};

bool UiSession::Start(SDL_Window* window, SDL_Renderer* sdl, std::string& error) {
  sdl_ = sdl;
  SDL_RendererInfo info{};
  software_ = SDL_GetRendererInfo(sdl, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  // Text is rasterised at a few sizes and scaled; linear filtering keeps it smooth. SDL reads
  // this when textures are made.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  context_ = ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;
  io.LogFilename = nullptr;
  io.ConfigFlags |= ImGuiConfigFlags_NoMouseCursorChange;
  renderer_ = std::make_unique<Renderer>(sdl);
  if (!renderer_->Init(error)) return false;
  if (window) platformBackend_ = ImGui_ImplSDL2_InitForSDLRenderer(window);
  rendererBackend_ = ImGui_ImplSDLRenderer_Init(sdl);
  if (!rendererBackend_) error = "the ImGui SDL_Renderer backend could not start";
  return rendererBackend_;
}

UiSession::~UiSession() {
  if (!context_) return;
  renderer_.reset();  // gives up text measurement and frees its textures first
  if (rendererBackend_) ImGui_ImplSDLRenderer_Shutdown();
  if (platformBackend_) ImGui_ImplSDL2_Shutdown();
  ImGui::DestroyContext(context_);
}

bool UiSession::InWindowAlready(const ImDrawData& data) {
  building_.clear();
  auto append = [this](const auto& v) {
    const char* bytes = reinterpret_cast<const char*>(v.Data);
    building_.insert(building_.end(), bytes, bytes + v.size_in_bytes());
  };
  const char* size = reinterpret_cast<const char*>(&data.DisplaySize);
  building_.insert(building_.end(), size, size + sizeof(data.DisplaySize));
  // ImGui zero-fills its commands, so their bytes compare as their values do.
  for (int i = 0; i < data.CmdListsCount; ++i) {
    append(data.CmdLists[i]->CmdBuffer);
    append(data.CmdLists[i]->VtxBuffer);
    append(data.CmdLists[i]->IdxBuffer);
  }
  return building_ == inWindow_;
}

bool UiSession::Draw(engine::Engine& engine, int width, int height, bool always) {
  ImGui_ImplSDLRenderer_NewFrame();  // makes the font texture the first time
  if (platformBackend_) ImGui_ImplSDL2_NewFrame();
  ImGuiIO& io = ImGui::GetIO();
  // The UI is laid out in output pixels, so it is drawn in them too, whatever the window's
  // units are on a HiDPI screen.
  io.DisplaySize = ImVec2(static_cast<float>(width), static_cast<float>(height));
  io.DisplayFramebufferScale = ImVec2(1, 1);
  if (io.DeltaTime <= 0) io.DeltaTime = 1.0f / kDefaultFrameRate;
  ImGui::NewFrame();
  renderer_->Draw(engine, *ImGui::GetBackgroundDrawList(), static_cast<float>(height));
  ImGui::Render();
  if (InWindowAlready(*ImGui::GetDrawData()) && !always) return false;
  if (!SDL_GetRenderTarget(sdl_)) std::swap(building_, inWindow_);  // not into a texture
  SDL_SetRenderDrawColor(sdl_, kBackground.r, kBackground.g, kBackground.b, kBackground.a);
  SDL_RenderClear(sdl_);
  SubmitDrawData(sdl_, *ImGui::GetDrawData(), software_);
  return true;
}

// Draws the UI into a texture of that size and writes it as a PNG.
bool SavePng(SDL_Renderer* sdl, UiSession& session, engine::Engine& engine, int width, int height,
             const std::string& path, std::string& error) {
  TexturePtr target(SDL_CreateTexture(sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height));
  if (!target) {
    error = std::string("no render target of that size: ") + SDL_GetError();
    return false;
  }
  SDL_Texture* previous = SDL_GetRenderTarget(sdl);
  if (SDL_SetRenderTarget(sdl, target.get()) != 0) {
    error = std::string("the renderer can't draw into a texture: ") + SDL_GetError();
    return false;
  }
  session.Draw(engine, width, height, true);
  std::vector<unsigned char> pixels(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
  const int read = SDL_RenderReadPixels(sdl, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), width * 4);
  SDL_SetRenderTarget(sdl, previous);
  if (read != 0) {
    error = std::string("the frame could not be read back: ") + SDL_GetError();
    return false;
  }
  if (!stbi_write_png(path.c_str(), width, height, 4, pixels.data(), width * 4)) {
    error = "'" + path + "' could not be written";
    return false;
  }
  return true;
}

// The selected input field, when the player is typing into one.
ui::InputField* TypingField() {
  ui::EventSystem* events = ui::EventSystem::current();
  if (!events) return nullptr;
  engine::GameObject* selected = events->currentSelectedGameObject();
  if (!selected || !selected->activeInHierarchy()) return nullptr;
  ui::InputField* field = selected->GetComponent<ui::InputField>();
  return field && field->IsInteractable() && field->isFocused() ? field : nullptr;
}

// One window playing the game: events in, frames, drawing and pacing.
class WindowLoop {
 public:
  WindowLoop(host::GameHost& host, const WindowOptions& options, SDL_Window* window, SDL_Renderer* sdl,
             UiSession& session)
      : host_(host), options_(options), window_(window), sdl_(sdl), session_(session) {}
  // Returns the process exit status.
  int Run();

 private:
  void HandleEvent(const SDL_Event& e);
  void HandleWindowEvent(const SDL_WindowEvent& e);
  void SyncScreen();
  // Window units (mouse) to engine screen pixels, y up.
  engine::Vector2 ScreenPoint(float x, float y) const;
  bool LimitReached() const;
  void UpdateTextInput();

  host::GameHost& host_;
  const WindowOptions& options_;
  SDL_Window* window_;
  SDL_Renderer* sdl_;
  UiSession& session_;
  int width_ = 0, height_ = 0;  // output pixels
  bool closed_ = false;
  bool minimized_ = false;
  bool textInput_ = false;
  bool redraw_ = true;  // the window's content was lost or resized: draw even an unchanged frame
  std::map<SDL_FingerID, int> fingers_;  // touches down, by the pointer id each drives
  double played_ = 0;
  int64_t frames_ = 0;
};

int WindowLoop::Run() {
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  Uint64 last = 0;
  SyncScreen();
  while (!closed_ && host_.Running() && !LimitReached()) {
    SDL_Event e;
    if (minimized_) {
      if (SDL_WaitEventTimeout(&e, kMinimizedWaitMs)) HandleEvent(e);
      last = 0;  // the time away is not a frame
      continue;
    }
    while (SDL_PollEvent(&e)) HandleEvent(e);
    if (closed_ || minimized_ || !host_.Running()) continue;

    const int fps =
        host_.Engine().targetFrameRate() > 0 ? host_.Engine().targetFrameRate() : kDefaultFrameRate;
    const Uint64 start = SDL_GetPerformanceCounter();
    double dt =
        options_.fast || last == 0 ? host_.Config().frameStep : static_cast<double>(start - last) / frequency;
    last = start;
    if (options_.runSeconds) dt = std::min(dt, *options_.runSeconds - played_);
    SyncScreen();
    host_.Frame(dt);
    played_ += dt;
    ++frames_;
    UpdateTextInput();
    if (session_.Draw(host_.Engine(), width_, height_, redraw_)) SDL_RenderPresent(sdl_);
    redraw_ = false;
    if (!options_.fast) {
      // Vsync may already have waited; sleep off what is left of the frame so an idle game
      // doesn't spin a core.
      const double left = 1.0 / fps - static_cast<double>(SDL_GetPerformanceCounter() - start) / frequency;
      if (left > 0.001) SDL_Delay(static_cast<Uint32>(left * 1000));
    }
  }
  if (textInput_) SDL_StopTextInput();
  if (closed_) host_.Quit();
  return 0;
}

bool WindowLoop::LimitReached() const {
  return (options_.runSeconds && played_ + 1e-9 >= *options_.runSeconds) ||
         (options_.frames && frames_ >= *options_.frames);
}

void WindowLoop::SyncScreen() {
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(sdl_, &w, &h) != 0 || w <= 0 || h <= 0) return;
  if (w == width_ && h == height_) return;
  width_ = w;
  height_ = h;
  engine::Screen::SetSize(w, h);
  int ww = 0, wh = 0;
  SDL_GetWindowSize(window_, &ww, &wh);
  float dpi = 0;
  if (ww > 0 && SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window_), &dpi, nullptr, nullptr) == 0 && dpi > 0)
    engine::Screen::SetDpi(dpi * static_cast<float>(w) / static_cast<float>(ww));
}

engine::Vector2 WindowLoop::ScreenPoint(float x, float y) const {
  int ww = 0, wh = 0;
  SDL_GetWindowSize(window_, &ww, &wh);
  const float sx = ww > 0 ? static_cast<float>(width_) / static_cast<float>(ww) : 1.0f;
  const float sy = wh > 0 ? static_cast<float>(height_) / static_cast<float>(wh) : 1.0f;
  return FlipY({x * sx, y * sy}, static_cast<float>(height_));
}

void WindowLoop::HandleEvent(const SDL_Event& e) {
  if (e.type == SDL_QUIT) {
    closed_ = true;
    return;
  }
  if (e.type == SDL_WINDOWEVENT) {
    HandleWindowEvent(e.window);
    return;
  }
  if (!host_.Running()) return;
  ui::EventSystem* events = ui::EventSystem::current();
  if (!events) return;
  switch (e.type) {
    // Touches drive the pointer themselves; the mouse events SDL makes from them are skipped.
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      if (e.type == SDL_MOUSEBUTTONDOWN)
        events->PointerDown(ScreenPoint(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
      else
        events->PointerUp(ScreenPoint(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;
      events->PointerMove(ScreenPoint(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
      break;
    case SDL_MOUSEWHEEL: {
      if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
      const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
      int mx = 0, my = 0;
      SDL_GetMouseState(&mx, &my);
      events->Scroll(ScreenPoint(static_cast<float>(mx), static_cast<float>(my)),
                     {e.wheel.preciseX * flip, e.wheel.preciseY * flip});
      break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // Finger positions are fractions of the window.
      const engine::Vector2 at =
          FlipY({e.tfinger.x * static_cast<float>(width_), e.tfinger.y * static_cast<float>(height_)},
                static_cast<float>(height_));
      if (e.type == SDL_FINGERDOWN) {
        // Each finger is its own pointer, numbered after the mouse's (0) from the lowest free id.
        int id = 1;
        while (std::any_of(fingers_.begin(), fingers_.end(), [&](const auto& f) { return f.second == id; }))
          ++id;
        fingers_[e.tfinger.fingerId] = id;
        events->PointerDown(at, id);
        break;
      }
      const auto it = fingers_.find(e.tfinger.fingerId);
      if (it == fingers_.end()) break;
      if (e.type == SDL_FINGERMOTION) {
        events->PointerMove(at, it->second);
      } else {
        events->PointerUp(at, it->second);
        fingers_.erase(it);
      }
      break;
    }
    case SDL_TEXTINPUT:
      if (TypingField()) events->TypeText(e.text.text);
      break;
    case SDL_KEYDOWN:
      if (!TypingField()) break;
      if (e.key.keysym.sym == SDLK_BACKSPACE)
        events->Backspace();
      else if ((e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER) && !e.key.repeat)
        events->Submit();
      break;
    default:
      break;
  }
}

void WindowLoop::HandleWindowEvent(const SDL_WindowEvent& e) {
  switch (e.event) {
    case SDL_WINDOWEVENT_CLOSE:
      closed_ = true;
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
      if (!minimized_) host_.Pause();
      minimized_ = true;
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
      if (minimized_) host_.Resume();
      minimized_ = false;
      redraw_ = true;
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
      if (host_.Running()) host_.Engine().Focus(e.event == SDL_WINDOWEVENT_FOCUS_GAINED);
      break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      SyncScreen();
      redraw_ = true;
      break;
    case SDL_WINDOWEVENT_EXPOSED:
      redraw_ = true;
      break;
    default:
      break;
  }
}

void WindowLoop::UpdateTextInput() {
  const bool typing = TypingField() != nullptr;
  if (typing == textInput_) return;
  textInput_ = typing;
  if (typing)
    SDL_StartTextInput();
  else
    SDL_StopTextInput();
}

}  // namespace

int RunWindow(host::GameHost& host, const WindowOptions& options) {
  if (!host.Running()) {
    if (host::StopRequested()) return 0;  // stopped while it booted: nothing to show
    engine::Log::Error("The window was not opened: the game is not running.");
    return 1;
  }
  std::string error;
  VideoSubsystem video;
  if (!video.Init(error)) {
    engine::Log::Error("The window could not be opened: " + error);
    return 1;
  }
  WindowPtr window(SDL_CreateWindow("Gildmoor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                    options.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!window) {
    engine::Log::Error(std::string("The window could not be opened: ") + SDL_GetError());
    return 1;
  }
  SDL_SetWindowMinimumSize(window.get(), kMinimumWidth, kMinimumHeight);
  // SDL's software renderer draws this phone-sized 2D UI in a few milliseconds, and only frames
  // that changed are drawn, while a GL renderer may well be a software one too (as under a
  // virtual display) that keeps a dozen threads busy. SDL would otherwise probe GL to decide how
  // to put the software frames on screen; the window's own framebuffer is what they need.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  RendererPtr sdl(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE));
  if (!sdl) {
    const Uint32 vsync = options.fast ? 0 : SDL_RENDERER_PRESENTVSYNC;
    sdl.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | vsync));
  }
  if (!sdl) {
    engine::Log::Error(std::string("The window has no renderer: ") + SDL_GetError());
    return 1;
  }
  UiSession session;
  if (!session.Start(window.get(), sdl.get(), error)) {
    engine::Log::Error("The window can't draw: " + error);
    return 1;
  }
  // SDL starts with text input on; it runs only while an input field is selected.
  SDL_StopTextInput();
  // Reminders due while the window runs go to the desktop's notification service.
  sdk::LocalNotifications::SetDisplay(MakeDesktopNotifications());
  const int status = WindowLoop(host, options, window.get(), sdl.get(), session).Run();
  sdk::LocalNotifications::SetDisplay(nullptr);
  return status;
}

struct OffscreenView::State {
  engine::Engine* engine = nullptr;
  int width = 0, height = 0;
  // Destroyed in reverse: the session before the renderer, the renderer before the window.
  VideoSubsystem video;
  WindowPtr window;
  RendererPtr sdl;
  TexturePtr target;
  UiSession session;
};

OffscreenView::OffscreenView() = default;
OffscreenView::~OffscreenView() = default;

bool OffscreenView::Start(engine::Engine& engine, int width, int height, std::string& error) {
  if (width <= 0 || height <= 0 || width > 16384 || height > 16384) {
    error = "the size " + std::to_string(width) + "x" + std::to_string(height) + " is out of range";
    return false;
  }
  state_ = std::make_unique<State>();
  State& s = *state_;
  s.engine = &engine;
  s.width = width;
  s.height = height;
  // With no window up there may be no display either: use SDL's display-less driver unless
  // SDL_VIDEODRIVER (which outranks this hint) names another. "dummy" rather than "offscreen":
  // both draw with the software renderer, but offscreen also loads the EGL and Mesa stack for
  // nothing. Later windows pick their own driver.
  const bool videoUp = SDL_WasInit(SDL_INIT_VIDEO) != 0;
  if (!videoUp) SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  const bool started = s.video.Init(error);
  if (!videoUp) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  if (!started) return false;
  s.window.reset(SDL_CreateWindow("Gildmoor", 0, 0, width, height, SDL_WINDOW_HIDDEN));
  if (!s.window) {
    error = std::string("no hidden window to draw with: ") + SDL_GetError();
    return false;
  }
  s.sdl.reset(SDL_CreateRenderer(s.window.get(), -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE));
  if (!s.sdl) {
    error = std::string("no software renderer: ") + SDL_GetError();
    return false;
  }
  if (!s.session.Start(nullptr, s.sdl.get(), error)) return false;
  s.target.reset(SDL_CreateTexture(s.sdl.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height));
  if (!s.target || SDL_SetRenderTarget(s.sdl.get(), s.target.get()) != 0) {
    error = std::string("the renderer can't draw into a texture of that size: ") + SDL_GetError();
    return false;
  }
  // Lay the UI out for this screen, measuring text with the fonts it will be drawn with.
  engine::Screen::SetSize(width, height);
  ui::Canvas::ForceUpdateCanvases();
  return true;
}

void OffscreenView::Draw() {
  if (!state_ || !state_->target) return;
  state_->session.Draw(*state_->engine, state_->width, state_->height, true);
  SDL_RenderFlush(state_->sdl.get());
}

bool OffscreenView::Save(const std::string& path, std::string& error) {
  if (!state_ || !state_->target) {
    error = "the view has not started";
    return false;
  }
  const State& s = *state_;
  return SavePng(s.sdl.get(), state_->session, *s.engine, s.width, s.height, path, error);
}

bool RenderScreenshot(host::GameHost& host, const std::string& path, int width, int height,
                      std::string& error) {
  if (!host.HasEngine() || !host.Running()) {
    error = "the game is not running";
    return false;
  }
  OffscreenView view;
  if (view.Start(host.Engine(), width, height, error)) return view.Save(path, error);
  error = "the screenshot: " + error;
  return false;
}

}  // namespace frontend
