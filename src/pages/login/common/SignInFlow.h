#pragma once

#include "pages/util/PageContext.h"

// The steps that the two sign-in pages and the registration have in common.
namespace vexa::login {

// The preference that holds the unfinished registration form.
inline constexpr std::string_view kSavedFormKey = "EditProfileMainView";
// What the host's avatar recorder is called in the page stack.
inline constexpr char kRecorderPage[] = "AvatarCameraPage.native";

// The "ec" for a number that has no account yet.
inline constexpr int kNoAccount = 40066;

// How a user has shown that a number is theirs.
enum class Proof { Sms, Carrier };

// Empty on a host that does not describe its device.
Map deviceDescription(PageContext& context);

// After a successful sign-in: completes it, tells the host, and replaces the page with the main frame.
void enterApp(PageContext& context, const Answer& answer);

// After `kNoAccount`: opens the avatar recorder, which hands the answer's token on to the registration.
void startRegistration(PageContext& context, const Answer& answer, Proof proof);

// Shows the answer's "errmsg", if it has one.
void toastMessageOf(const PageContext& context, const Answer& answer, double seconds = 1.5);

}  // namespace vexa::login
