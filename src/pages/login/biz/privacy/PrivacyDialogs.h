#pragma once

#include "pages/util/BaseEntryFile.h"
#include "pages/view/DialogCard.h"

namespace vexa::login {

// The card that asks for consent to the user agreement, the privacy policy and whatever `more` links to.
class ConsentCard : public DialogCard {
 public:
  void autoInit(Action disagree, Action agree, TextRun more = {});
};

// The consent dialog. "同意" stores the consent and posts `kConsentEvent`; only its buttons close it.
class PrivacyMainView : public ConsentCard {
 public:
  void autoInit();

 private:
  void disagree();
  void agree();
};

class PrivacyConfirmPage : public BaseEntryFile {
 public:
  void autoInit() { window().addView(make<PrivacyMainView>()); }
};

// The one-tap page's dialog, which adds the carrier's terms: "source" is their title and "link" their
// address. It stores nothing; opened with "gotoLogin", its "同意" posts `kCarrierConsentEvent`.
class PrivacyPhoneView : public BaseEntryFile {
 public:
  void autoInit();

 private:
  void agree();
};

}  // namespace vexa::login
