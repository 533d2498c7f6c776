#pragma once

#include "calc/errors.h"

#include <filesystem>
#include <string>

namespace orvessa {

// A file whose extension names none of the output types; `known` lists theirs.
class ETemplateFileType : public CalcError {
  public:
    ETemplateFileType(const std::filesystem::path &file, const std::string &known)
        : CalcError("ETemplateFileType", file.string(),
                    "の拡張子は " + known + " のいずれかでなければなりません") {}
};

// A file name that is an extension alone, such as ".pdf".
class ETemplateFileName : public CalcError {
  public:
    explicit ETemplateFileName(const std::filesystem::path &file)
        : CalcError("ETemplateFileName", file.string(),
                    "には拡張子の前にファイルの名前が要ります") {}
};

} // namespace orvessa
