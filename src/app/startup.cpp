#include "app/startup.h"

#include "entry/log_view.h"
#include "records/qso_log.h"
#include "records/text_file.h"
#include "screen/focus.h"

namespace vc {

void runStartUp(Context& ctx) {
  touchFile(ctx.folder, kLogFile);
  DisplayLog(ctx);
  returnFocus(ctx.form, ctx.form.txtCallsign);
}

}  // namespace vc
