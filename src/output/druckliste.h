// The output list (the printed calculation) in the host's UXL list text: rewritten whole
// from the job and the analysis results after every save and batch run.
#pragma once

// 1 when the list was written; 0 when it cannot be opened or a write failed (a message
// box says so).
int Write_Druckliste();
