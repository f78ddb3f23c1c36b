#pragma once

#include "engine/render/Sprite.h"

namespace engine {

/// Shows a percentage of a sprite: a sector swept clockwise from the top, or a bar that grows from the midpoint.
class ProgressTimer : public Node {
public:
    enum class Type { Radial, Bar };

    explicit ProgressTimer(IntrusivePtr<Sprite> sprite = make<Sprite>());

    /// Never null.
    Sprite* getSprite() const { return _sprite.get(); }
    /// The timer takes the sprite's size. Null is ignored.
    void setSprite(IntrusivePtr<Sprite> sprite);

    Type getType() const { return _type; }
    void setType(Type type) { _type = type; }
    float getPercentage() const { return _percentage; }
    /// Kept within 0 to 100.
    void setPercentage(float percentage);
    /// In fractions of the size.
    void setMidpoint(Vec2 midpoint) { _midpoint = midpoint; }
    /// How much of each axis a bar's growth affects: (1, 0) for a horizontal bar.
    void setBarChangeRate(Vec2 rate) { _barChangeRate = rate; }

    void setContentSize(Size size) override;
    void setGlobalZOrder(float z) override;
    void setProgram(Program* program) override { _sprite->setProgram(program); }
    void draw(Renderer& renderer, const DrawContext& context) override;

private:
    Rect barPart(float fraction) const;
    void drawSector(Renderer& renderer, const DrawContext& context, float fraction) const;

    IntrusivePtr<Sprite> _sprite;
    Type _type = Type::Radial;
    float _percentage = 0;
    Vec2 _midpoint{0.5f, 0.5f};
    Vec2 _barChangeRate{1, 1};
};

} // namespace engine
