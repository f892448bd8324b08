#!/usr/bin/env python3
"""Turns the C++ examples of Markdown files into programs that check what they claim.

    extract.py OUTDIR README.md docs/*.md    # writes OUTDIR/<name>.cpp, prints the names

Every ```cpp block is an example; a block fenced as ```cpp nocheck is not. A block with its
own main() is a whole program; any other block is the body of main(), after its #include
lines (package/Sumtext.h and the UTF-8 front <sumtext/sumtext.h> for a block that has none).
As a reader goes on from one block to the next, a block also has the #include lines and the
using-declarations and -directives of the blocks before it in the same file.
A one-line statement followed by a comment that opens with a quoted text,

    TCustomWord::Num2Word(1000, wpV, wsMan, "", "", "", "");   // "одну тысячу"
    std::string s = sumtext::ordinal(3, ...);                   // "третья"

is checked: its value (or the variable it declares) must be that text, in UTF-8 or as
Windows-1251. A statement whose comment opens with an exception of the library,

    platform::StrToInt64("12a");   // EConvertError: not a number
    sumtext::cardinal(-1);         // throws sumtext::Error

is checked to raise it. The quoted text is read as the body of a C++ string literal, so "a\nb" holds a
line break. A program that fails a check, throws or returns non-zero fails its test.
"""
import os
import re
import sys

FENCE = re.compile(r"^(\s*)```+\s*([\w+-]*)\s*(.*)$")
CLAIM = re.compile(r'^(?P<code>\s*(?P<stmt>[^/]*?;))\s*//\s*"(?P<text>[^"]*)"(?![\w"])')
THROWS = re.compile(r'^(?P<code>\s*(?P<stmt>[^/]*?;))\s*//\s*(?:throws\s+)?(?P<type>(?:platform::)?E[A-Z]\w*|sumtext::Error)\b')
DECLARATION = re.compile(r"^\s*(?:const\s+)?(?:auto|[\w:]+(?:<[^;=]*>)?)\s*&?\s+(?P<name>\w+)\s*=\s*\S")


def blocks(path):
    """The (first line number, lines) of every checked C++ block of a Markdown file."""
    lines = open(path, encoding="utf-8").read().split("\n")
    i = 0
    while i < len(lines):
        m = FENCE.match(lines[i])
        if not m:
            i += 1
            continue
        lang, rest = m.group(2), m.group(3)
        indent = len(m.group(1))
        start = i + 1
        i += 1
        while i < len(lines) and not lines[i].strip().startswith("```"):
            i += 1
        body = [line[indent:] if line[:indent].strip() == "" else line for line in lines[start:i]]
        i += 1
        if lang in ("cpp", "c++") and "nocheck" not in rest.split():
            yield start + 1, body


def balanced(code):
    return code.count("(") == code.count(")") and code.count("{") == code.count("}")


def checked(line, where):
    """The line, with the check of its claim when it makes one."""
    t = THROWS.match(line)
    if t and balanced(t.group("stmt")) and not DECLARATION.match(t.group("stmt")):
        kind = t.group("type")
        kind = kind if "::" in kind else "platform::" + kind
        indent = t.group("stmt")[: len(t.group("stmt")) - len(t.group("stmt").lstrip())]
        return [f'{indent}example::CheckThrows<{kind}>([&] {{ {t.group("stmt").strip()} }}, "{where}");']
    m = CLAIM.match(line)
    if not m or not balanced(m.group("stmt")) or m.group("stmt").lstrip().startswith(("return", "using")):
        return [line]
    stmt, text = m.group("stmt"), m.group("text")
    indent = stmt[: len(stmt) - len(stmt.lstrip())]
    d = DECLARATION.match(stmt)
    if d:
        return [stmt, f'{indent}example::Check({d.group("name")}, "{text}", "{where}");']
    return [f'{indent}example::Check({stmt.strip()[:-1]}, "{text}", "{where}");']


def program(md, first, body, context):
    """The program of one block; context holds the #include and using lines read so far in
    the file, and takes this block's."""
    name = os.path.relpath(md).replace("\\", "/")
    includes, usings, code = [], [], []
    for n, line in enumerate(body):
        where = f"{name}:{first + n}"
        if line.startswith("#include"):
            includes += [f'#line {first + n} "{name}"', line]
        else:
            code.append(f'#line {first + n} "{name}"')
            code.extend(checked(line, where))
            if re.match(r"^\s*using\s+[\w:]+(\s*,\s*[\w:]+)*\s*;", line) or line.lstrip().startswith("using namespace"):
                usings.append(line.strip())
    whole = any(re.search(r"\bint\s+main\s*\(", line) for line in body)
    out = ['#include "example_check.h"']
    if not includes and not context["includes"] and not whole:
        out += ['#include "package/Sumtext.h"', "#include <sumtext/sumtext.h>"]
    if whole:
        out += includes + code
    else:
        out += context["includes"] + includes
        out += ["int main() {", "  return example::Run([] {"] + context["usings"] + code + ["  });", "}"]
        context["includes"] += [line for line in includes if not line.startswith("#line")]
        context["usings"] += usings
    return "\n".join(out) + "\n"


def main():
    outdir, sources = sys.argv[1], sys.argv[2:]
    os.makedirs(outdir, exist_ok=True)
    names = []
    for md in sources:
        stem = re.sub(r"\W", "_", os.path.splitext(os.path.relpath(md))[0])
        context = {"includes": [], "usings": []}
        for first, body in blocks(md):
            name = f"{stem}_{first}"
            text = program(md, first, body, context)
            path = os.path.join(outdir, name + ".cpp")
            if not os.path.exists(path) or open(path, encoding="utf-8").read() != text:
                with open(path, "w", encoding="utf-8") as f:
                    f.write(text)
            names.append(name)
    print(";".join(names), end="")


if __name__ == "__main__":
    main()
