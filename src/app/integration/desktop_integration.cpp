#include "app/integration/desktop_integration.h"

TProcessRunner SystemProcessRunner() {
  return [](const std::string&, const TStringArray&) { return -1; };
}
TIntegrationResult IntegrateAutostart(std::string_view, const std::string&, int32_t, bool) { return {}; }
TIntegrationResult IntegrateFileTypes(std::string_view, const std::string&, const TNameValueMap&,
                                      const TProcessRunner&) {
  return {};
}
