#pragma once

#include "content/models/scenery/climate.h"
#include "platform/render/mesh.h"
#include "platform/render/texture.h"

namespace cc::scenery {

// The sky, clouds, hills and far city all the way round, as one picture for the mesh of buildSkyDome().
Texture paintSky(const Climate& climate);
Mesh buildSkyDome();

// What the cars' paint mirrors.
CubeMap paintReflections(const Climate& climate);

}  // namespace cc::scenery
