/*
 * Saves DoubleCheck when the share button is pressed; check goes up at either way out of the
 * panel.
 */
#include "rewards/double_money.h"

#include "core/saved_keys.h"
#include "services/share_network.h"

namespace cc {

void DoubleMoney::ShareGameButton() {
  shareScript->shareText();
  saved::DoubleCheck.set(1);
  BackFromPanel();
}

void DoubleMoney::BackFromPanel() {
  doubleMoneyPanel->setActive(false);
  check = true;
}

}  // namespace cc
