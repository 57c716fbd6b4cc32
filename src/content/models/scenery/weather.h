#pragma once

#include "platform/render/material.h"
#include "platform/scene/object.h"

namespace cc::scenery {

// Snow round the camera. The material's "_Amount", 0..1, thins it out.
MaterialPtr addSnowfall(Ref<Object> parent);

}  // namespace cc::scenery
