#include "app/guide/guide_component.h"

TGuideComponent::TGuideComponent(QObject* parent) : QObject(parent) {}
TGuideComponent::~TGuideComponent() { delete Window.data(); }
void TGuideComponent::ShowGuide(int32_t) {}
void TGuideComponent::ApplyLanguage(int32_t language_id) { LanguageId = language_id; }
std::string TGuideComponent::BuildPageText(int32_t) const { return {}; }
