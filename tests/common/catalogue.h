#pragma once

// The screens' texts as a till shows them when it starts: in Lao. A suite that checks the
// texts of code without a session (which installs its own) holds one of these; a suite
// that switches languages calls use().

#include "shell/translations.h"

class ScreenTexts
{
public:
    explicit ScreenTexts(const QString &language = QStringLiteral("lo")) { use(language); }
    bool use(const QString &language) { return m_catalogue.apply(language); }

private:
    Translations m_catalogue;
};
