#include "settings/settings.h"

int LanguageCode = 47;
