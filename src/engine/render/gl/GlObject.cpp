/*
 * Ties the lifetime of an OpenGL name to a C++ object and counts the live names of each kind. An
 * id of 0 means that nothing is owned: a move into a new object leaves 0 behind, and the
 * destructor then neither counts nor deletes.
 */
#include "engine/render/gl/GlObject.h"

#include "engine/render/Window.h"

#include <GLES3/gl3.h>

#include <array>
#include <utility>

namespace engine {
namespace {

// Rests on PROGRAM being the last kind; one added after it would index past the counts.
constexpr int KIND_COUNT = static_cast<int>(GlObject::eKind::PROGRAM) + 1;

std::array<int, KIND_COUNT>& LiveCounts() {
    static std::array<int, KIND_COUNT> counts{};
    return counts;
}

} // namespace

int GlObject::LiveCount(eKind kind) {
    return LiveCounts()[static_cast<int>(kind)];
}

GlObject::GlObject(eKind kind) : _kind(kind) {
    switch (kind) {
    case eKind::BUFFER:
        glGenBuffers(1, &_id);
        break;
    case eKind::VERTEX_ARRAY:
        glGenVertexArrays(1, &_id);
        break;
    case eKind::TEXTURE:
        glGenTextures(1, &_id);
        break;
    case eKind::RENDERBUFFER:
        glGenRenderbuffers(1, &_id);
        break;
    case eKind::FRAMEBUFFER:
        glGenFramebuffers(1, &_id);
        break;
    case eKind::PROGRAM:
        _id = glCreateProgram();
        break;
    }
    if (_id != 0) {
        ++LiveCounts()[static_cast<int>(kind)];
    }
}

GlObject::GlObject(GlObject&& other) noexcept : _kind(other._kind), _id(std::exchange(other._id, 0)) {}

// The swap hands the old name to `other`, whose destructor deletes it later. Assigning an object
// to itself changes nothing.
GlObject& GlObject::operator=(GlObject&& other) noexcept {
    std::swap(_kind, other._kind);
    std::swap(_id, other._id);
    return *this;
}

GlObject::~GlObject() {
    if (_id == 0) {
        return;
    }
    // Counted down before the window is looked at, so the count also falls for an object that
    // outlives its context.
    --LiveCounts()[static_cast<int>(_kind)];
    if (Window::Current() == nullptr) {
        return;
    }
    switch (_kind) {
    case eKind::BUFFER:
        glDeleteBuffers(1, &_id);
        break;
    case eKind::VERTEX_ARRAY:
        glDeleteVertexArrays(1, &_id);
        break;
    case eKind::TEXTURE:
        glDeleteTextures(1, &_id);
        break;
    case eKind::RENDERBUFFER:
        glDeleteRenderbuffers(1, &_id);
        break;
    case eKind::FRAMEBUFFER:
        glDeleteFramebuffers(1, &_id);
        break;
    case eKind::PROGRAM:
        glDeleteProgram(_id);
        break;
    }
}

} // namespace engine
