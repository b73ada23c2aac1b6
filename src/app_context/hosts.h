#pragma once
// Host values of the configuration that are ours to choose, in one place.
namespace tarvels::hosts {

inline constexpr const char* kServiceWebOrigin = "https://tarvels.app";
inline constexpr const char* kServiceDomainWildcard = "https://*.tarvels.app";
inline constexpr const char* kUpdateHost = "https://updates.tarvels.app";
inline constexpr const char* kObjectStorage = "https://files.tarvels-storage.net";
inline constexpr const char* kObjectStorageWildcard = "https://*.files.tarvels-storage.net";
inline constexpr const char* kCloudStorage = "https://storage.googleapis.com";
inline constexpr const char* kCloudStorageWildcard = "https://*.storage.googleapis.com";
inline constexpr const char* kFurtherServiceHost = "https://api.tarvels-relay.net";
inline constexpr const char* kPreviewUserContent = "https://preview.tarvelsusercontent.net";
inline constexpr const char* kUserContent = "https://tarvelsusercontent.net";
inline constexpr const char* kGoogleApiScripts = "https://apis.google.com";

inline constexpr const char* kUpdateEndpoint =
    "https://storage.googleapis.com/tarvels-desktop-releases/latest.json";
// Minisign public key of release packages (Base64 of the two-line key file).
inline constexpr const char* kUpdaterPubkey =
    "dW50cnVzdGVkIGNvbW1lbnQ6IG1pbmlzaWduIHB1YmxpYyBrZXk6IDlDN0RFNDUwNTRCNjJEQTQKUldTa0xiWlVVT1I5bktjS3hUTWw4aEZOUFg5aH"
    "VKNjBSWlRZSW9GTG9kV296NkFqUSt6WmNNazgK";

inline constexpr const char* kDevServerUrl = "http://localhost:5173";

}  // namespace tarvels::hosts
