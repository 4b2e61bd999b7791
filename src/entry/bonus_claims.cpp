#include "entry/bonus_claims.h"

#include "records/qso_record.h"

namespace vc {
namespace {

// The claim: a comment that is exactly "VEV" becomes "BNVC"; any other comment stays.
void claimBonus(MainForm& form) {
  if (form.txtComment.text == kNonMemberMarker) form.txtComment.text = kBonusClaimMarker;
}

}  // namespace

void showBonusNotice(MainForm& form) {
  form.txtbonusclaim.visible = true;
  form.tmrbonus.enabled = true;
}

void showNewChapterNotice(MainForm& form, const std::string& text) {
  form.txtNewChap.text = text;
  form.txtNewChap.visible = true;
  form.tmrNewChap.enabled = true;
}

void registerBonusClaimHandlers(HandlerTable& table) {
  table.windowKeyUp[Key::F12] = [](Context& ctx) { claimBonus(ctx.form); };
  table.commands["mnuExplainVC"] = [](Context& ctx) { claimBonus(ctx.form); };

  table.ticks["tmrbonus"] = [](Context& ctx) {
    ctx.form.txtbonusclaim.visible = false;
    ctx.form.tmrbonus.enabled = false;
  };
  table.ticks["tmrNewChap"] = [](Context& ctx) {
    ctx.form.txtNewChap.visible = false;
    ctx.form.tmrNewChap.enabled = false;
  };

  // The switches govern future notices only; one already shown runs out on its own.
  table.commands["mnuBonusTimerOn"] = [](Context& ctx) { ctx.form.BonusTim = "ON"; };
  table.commands["mnuBonusTimeroff"] = [](Context& ctx) { ctx.form.BonusTim = "OFF"; };
  table.commands["mnuNewChapTimeron"] = [](Context& ctx) { ctx.form.NewChapTim = "ON"; };
  table.commands["mnuNewChapTimeroff"] = [](Context& ctx) { ctx.form.NewChapTim = "OFF"; };
}

}  // namespace vc
