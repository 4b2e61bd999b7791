#include "entry/number_entry.h"

#include "records/number_text.h"
#include "screen/focus.h"

namespace vc {

bool refuseNonNumber(Operator& op, TextBox& field) {
  if (field.text.empty() || isWholeNumber(field.text)) return false;
  op.message("Invalid Entry");
  field.text.clear();
  field.select(0, 0);
  return true;
}

void checkNumberEntry(Context& ctx, TextBox& field) {
  if (!refuseNonNumber(ctx.op, field)) return;
  // Entering the field again would rerun its entry rules; the cursor only has to stay.
  if (ctx.form.focus != &field) returnFocus(ctx.form, field);
}

}  // namespace vc
