#pragma once

#include "foundation/movie/MovieTextureInfo.h"

/// The registry of movies, by id. Nothing in the game registers one.
class MovieTextureManager {
public:
    /// Null for an unknown id. The first call makes the object that holds the movies' cameras.
    static MovieTextureInfo* getMovie(const std::string& movieId, Vector2 frameSize, int frames, bool loop);
};
