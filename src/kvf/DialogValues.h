#pragma once
// A value of a dialog's statement as the reader keeps it: a string, or the tokens of an
// expression as written, worked out where it is used: as a position or size (16 bits, every
// name defined) or as a style (32 bits, a name not known counting 0); and a value as a message
// shows it.
#include "kvf/Layout.h"
#include "kvf/ScriptEvaluator.h"
#include "kvf/ScriptScanner.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace kvf::rc {

// One comma-separated value of a statement: a string, or the tokens of an expression.
struct Argument
{
    std::vector<Token> tokens;

    bool IsString() const { return tokens.size() == 1 && tokens[0].type == TokenType::String; }
    size_t Line() const { return tokens.front().line; }
    // As written, with one blank where the source had space or a comment between tokens.
    std::string Written() const
    {
        std::string text;
        for (size_t i = 0; i < tokens.size(); ++i) {
            if (i > 0 && tokens[i].offset > tokens[i - 1].offset + tokens[i - 1].text.size())
                text += ' ';
            text += tokens[i].text;
        }
        return text;
    }
};

// A value as a message shows it: as written, on one line, cut when long.
std::string ShortWritten(std::string written);

// The number of a value, worked out in mode; a string raises ScriptError (a number is expected).
Value ValueOf(Evaluator &evaluator, const Argument &value, EvalMode mode);
// A position, size or font size: its arithmetic within 32 bits, and the number within the
// 16 bits the resource compiler stores (0xFFFFFFFF is -1, as the compiler reads it).
int32_t PositionOf(Evaluator &evaluator, const Argument &value);
// A style: names that cannot be worked out count 0, arithmetic wraps around at 32 bits.
Value StyleOf(Evaluator &evaluator, const Argument &value);
// The place of the four values from first on: x, y, width, height.
Box BoxOf(Evaluator &evaluator, const std::vector<Argument> &values, size_t first);

} // namespace kvf::rc
