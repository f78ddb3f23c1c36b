/*
 * Passes the text to the Java class `ShareDialog` as its single argument.
 */
#include "services/social/ShareDialog.h"

#include "services/JavaBind.h"

void ShareDialog::openDialog(const std::string& text) {
    JavaBind("ShareDialog", "openDialog", "%s").call({text});
}
