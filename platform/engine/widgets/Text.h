#pragma once

#include "engine/text/Label.h"
#include "engine/widgets/Widget.h"

namespace engine {

/// A label that layouts can place. Its size is the label's, at every moment.
class Text : public Widget {
public:
    Text();

    const std::string& getString() const { return _label->getString(); }
    void setString(const std::string& text) { _label->setString(text); }

    /// The font, the text area, the alignments and the effects are set here.
    Label& label() const { return *_label; }

    /// Sets the text area.
    void setContentSize(Size size) override { _label->setDimensions(size); }
    void setGlobalZOrder(float z) override;
    void setProgram(Program* program) override { _label->setProgram(program); }

private:
    class OwnedLabel;

    IntrusivePtr<Label> _label;
};

} // namespace engine
