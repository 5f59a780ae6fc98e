// Italian texts over the base table; not written yet.
#include "lang/string_tables.h"

void LoadStrings5() {}
