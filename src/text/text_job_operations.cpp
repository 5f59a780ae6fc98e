// The job's operations are not built yet: each does nothing.
#include "text/text_job.h"

void TTextJob::ApplyReplace() {}
void TTextJob::ApplyDelete() {}
void TTextJob::ApplyTrimText() {}
void TTextJob::ApplyPrefixSuffix() {}
void TTextJob::ApplyNumbering() {}
void TTextJob::ApplyConvertText() {}
void TTextJob::ApplyTransformLines() {}
void TTextJob::ApplyDeleteLines() {}
void TTextJob::ApplyReplaceLines() {}
void TTextJob::ApplyReplaceInLines() {}
void TTextJob::ApplyTrimLines() {}
void TTextJob::ApplyAddToLines() {}
void TTextJob::ApplyFilterLines() {}
void TTextJob::ApplyJoinLines() {}
void TTextJob::ApplySortLines() {}
void TTextJob::ApplyNumberLines() {}
void TTextJob::ApplyReplaceCells() {}
void TTextJob::ApplyDeleteColumns() {}
void TTextJob::ApplyEraseInCells() {}
void TTextJob::ApplyTrimCells() {}
void TTextJob::ApplyTransformCells() {}
void TTextJob::ApplyCalculateCells() {}
void TTextJob::ApplyDocumentEdit() {}
void TTextJob::ApplyDocumentSelect() {}
void TTextJob::ApplyExternalConvert() {}
