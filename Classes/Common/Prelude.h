#pragma once

// The engine's everyday words, which the game uses without their namespace.

#include "engine/core/Log.h"
#include "engine/resources/SceneLoader.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

using engine::Button;
using engine::Color;
using engine::Node;
using engine::OPAQUE;
using engine::Rect;
using engine::Ref;
using engine::Size;
using engine::Text;
using engine::Touch;
using engine::TRANSPARENT;
using engine::Vec2;
using engine::Weak;
using engine::Widget;

using namespace engine::actions;

using Callback = std::function<void()>;
