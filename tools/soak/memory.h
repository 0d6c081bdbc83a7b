#pragma once
// The process's peak resident memory so far, in kilobytes (VmHWM; 0 where unknown).
namespace playtree::tools {
long peakResidentKb();
}
