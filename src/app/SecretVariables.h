#pragma once
// The environment variables the game reads secrets from. Programs the game starts get an
// environment without them.
namespace SecretVariables {

inline constexpr char mediationSdkKey[] = "TUMBLETOT_MEDIATION_SDK_KEY";
inline constexpr const char* all[] = {mediationSdkKey};

}  // namespace SecretVariables
