/*
 * Recounts the vouchers behind each badge, and does nothing in a scene where no VoucherBadges has
 * woken.
 */
#include "garage/voucher_badges.h"

#include "platform/ui/text.h"

namespace cc {

void VoucherBadges::ShowIndicators() {
  if (!ins) return;
  for (const Badge& badge : ins->badges) {
    int held = 0;
    for (const Cost& cost : badge.purchases) held += cost.vouchersHeld();
    badge.dot->setActive(held > 0);
    if (badge.count) badge.count->text = std::to_string(held);
  }
}

}  // namespace cc
