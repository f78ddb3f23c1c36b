#pragma once

#include "toolkit/nodes/LayerExt.h"
#include "toolkit/widgets/LayerBlur.h"

/// Base of the modal dialogs. It answers the words "yes" and "no", and may show itself blurred while it is covered.
class DialogLayer : public LayerExt, public LayerBlur {
public:
    using AnswerCallback = std::function<void(bool)>;

    /// Builds a dialog from the layout and pushes it on the running scene.
    static IntrusivePtr<DialogLayer> createAndRun(const std::string& layout, AnswerCallback callback);

    using LayerExt::init;
    bool init(const std::string& layout, AnswerCallback callback);
    Callback get_callback_by_description(const std::string& description) override;
    /// Closes the dialog, at once for a yes, and then gives the answer. The back key and "close" give none.
    void cb_answer(bool answer);

    void visit(engine::Renderer& renderer, const engine::DrawContext& parent) override;

protected:
    bool isBlurActive() const override { return !isRunning(); }
    void visitContent(engine::Renderer& renderer, const engine::DrawContext& parent) override;

private:
    AnswerCallback _answerCallback;
};
