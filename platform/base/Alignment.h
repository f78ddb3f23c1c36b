/*
 * Names the places along each axis where content can be aligned.
 */
#pragma once

namespace engine {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

} // namespace engine
