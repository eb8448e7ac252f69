/*
 * Looks up a movie by its id in a lasting registry, after making sure that the camera holder
 * exists. The size, frame count and loop arguments have no influence on the result.
 */
#include "foundation/movie/MovieTextureManager.h"

namespace {

/// Far above anything that the game shows.
constexpr Vector3 CAMERA_HOLDER_POSITION{0, 1000, 0};

struct MovieRegistry {
    Ref<SceneObject> cameraHolder;
    std::map<std::string, MovieTextureInfo> movieTextures;
};

} // namespace

MovieTextureInfo* MovieTextureManager::getMovie(const std::string& movieId, Vector2 /*frameSize*/, int /*frames*/,
                                                bool /*loop*/) {
    MovieRegistry& registry = Lasting<MovieRegistry>();
    if (!registry.cameraHolder) {
        registry.cameraHolder = SceneObject::Create("MovieTexture Camera Holder");
        registry.cameraHolder->GetTransform().SetPosition(CAMERA_HOLDER_POSITION);
        registry.cameraHolder->KeepAcrossScenes();
    }
    // Using `find` keeps an unknown id from adding an empty entry. The pointer given out stays
    // valid while other entries are added, as map nodes do not move.
    const auto movie = registry.movieTextures.find(movieId);
    return movie != registry.movieTextures.end() ? &movie->second : nullptr;
}
