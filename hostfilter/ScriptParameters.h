#pragma once

#include "ZnHostInterface.h"

// The preset id in the host's scripting parameters, under the key 'zvmk'.

constexpr DescriptorKeyID keyPresetId = fourCharCode("zvmk");

// Reads a recorded id into the parameter block and sets the dialog flag from
// the host's play information; returns the error of closing the descriptor.
OSErr ReadScriptParameters(bool* displayDialog);
// Records the id of the parameter block as the run's descriptor.
void WriteScriptParameters();
OSErr writeStringParameter(WriteDescriptorProcs* procs, PIWriteDescriptor token, DescriptorKeyID key,
                           const char* value);
