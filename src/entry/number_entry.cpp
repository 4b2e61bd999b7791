#include "entry/number_entry.h"

#include "records/number_text.h"
#include "screen/focus.h"

namespace vc {

void checkNumberEntry(Context& ctx, TextBox& field) {
  if (field.text.empty() || isWholeNumber(field.text)) return;
  ctx.op.message("Invalid Entry");
  field.text.clear();
  field.select(0, 0);
  // Entering the field again would rerun its entry rules; the cursor only has to stay.
  if (ctx.form.focus != &field) returnFocus(ctx.form, field);
}

}  // namespace vc
