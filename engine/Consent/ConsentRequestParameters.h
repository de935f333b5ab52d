#pragma once
// What the game tells the consent service with an update request.
namespace engine {

struct ConsentRequestParameters {
  // The user is under the age of consent (the game never says so).
  bool tagForUnderAgeOfConsent = false;
};

}  // namespace engine
