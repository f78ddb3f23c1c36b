#pragma once

#include "engine/widgets/EditBox.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/ScrollView.h"
#include "toolkit/nodes/NodeExt.h"

// The engine's widgets as layouts build them.

class uiLayoutExt : public Extended<engine::Layout> {};
class uiScrollView : public Extended<engine::ScrollView> {};
class uiImage : public Extended<engine::ImageView> {};

/// It has no size or background until its "imageN" is set.
class EditBox : public engine::EditBox {};
