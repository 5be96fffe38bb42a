#!/usr/bin/env python3
"""Finds names that two source files of one target each keep to themselves.

The build compiles a target's files in batches (CMAKE_UNITY_BUILD): several .cpp files become one
translation unit, so what each file keeps to itself (its anonymous namespace, its static functions,
its constants and the types it defines) shares one scope with the other files of the batch. Two
such names alike in one target compile or not depending on which files land in a batch together.
This check fails on every such pair in any target, whatever the batches are today.

Usage: check-batch-names.py BUILD_DIR. The targets and their files come from the batch sources
CMake generates (CMakeFiles/<target>.dir/Unity/unity_*.cxx).

The reader is a small scanner, not a compiler: it reads the declarations at namespace level
(function and class bodies are skipped whole) and takes a name as file-local when it is declared in
an anonymous namespace, declared static, a const or constexpr variable, a type defined in the file,
or an enumerator of an unscoped enum. Names qualified with '::' belong to a class or to a namespace
declared elsewhere and are left alone; so are macro calls such as TEST(Suite, Name).
"""

import glob
import os
import re
import sys
from collections import defaultdict

TOKEN = re.compile(r"[A-Za-z_]\w*|::|->|\d[\w.']*|\S")
TYPE_KEYWORDS = {"struct", "class", "union", "enum"}
# Words that may stand before a declared name without being its type.
SPECIFIERS = {"static", "inline", "constexpr", "const", "consteval", "constinit", "extern", "thread_local",
              "volatile", "mutable", "virtual", "explicit", "friend", "typename", "unsigned", "signed"}


def strip_source(text):
    """The text without comments, preprocessor lines and the contents of literals."""
    out = []
    i = 0
    n = len(text)
    line_start = True
    while i < n:
        c = text[i]
        if line_start and c == "#":
            # A preprocessor line, continued by trailing backslashes.
            while i < n and text[i] != "\n":
                if text[i] == "\\" and i + 1 < n and text[i + 1] == "\n":
                    i += 1
                i += 1
            continue
        if c == "/" and text.startswith("//", i):
            while i < n and text[i] != "\n":
                i += 1
            continue
        if c == "/" and text.startswith("/*", i):
            end = text.find("*/", i + 2)
            i = n if end < 0 else end + 2
            out.append(" ")
            continue
        raw = re.match(r'(?:u8|u|U|L)?R"([^(\s]*)\(', text[i:i + 40])
        if raw and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == "_")):
            end = text.find(")" + raw.group(1) + '"', i + raw.end())
            i = n if end < 0 else end + len(raw.group(1)) + 2
            out.append('""')
            continue
        if c in "\"'":
            if c == "'" and i > 0 and text[i - 1].isalnum():  # a digit separator: 1'000
                i += 1
                continue
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            i = j + 1
            out.append('""')
            continue
        if c == "\n":
            line_start = True
        elif not c.isspace():
            line_start = False
        out.append(c)
        i += 1
    return "".join(out)


def skip_group(tokens, i):
    """The index after the bracket group that opens at tokens[i]."""
    pairs = {"(": ")", "[": "]", "{": "}"}
    stack = [pairs[tokens[i]]]
    i += 1
    while i < len(tokens) and stack:
        t = tokens[i]
        if t in pairs:
            stack.append(pairs[t])
        elif t == stack[-1]:
            stack.pop()
        i += 1
    return i


def top_level(statement):
    """The statement's tokens outside brackets and template arguments, with their positions."""
    depth = 0
    angle = 0
    for k, t in enumerate(statement):
        if depth == 0 and angle == 0 and t not in "<>)]}":
            yield k, t
        if t in "([{":
            depth += 1
        elif t in ")]}":
            depth -= 1
        elif depth == 0 and t == "<" and k > 0 and (statement[k - 1] == "template" or is_name(statement[k - 1])):
            angle += 1
        elif depth == 0 and t == ">" and angle > 0:
            angle -= 1


def is_name(token):
    return bool(re.match(r"[A-Za-z_]\w*$", token))


def without_template_head(statement):
    """The statement without a leading 'template <...>' and attributes."""
    while statement:
        if statement[0] == "template" and len(statement) > 1 and statement[1] == "<":
            depth = 0
            for k in range(1, len(statement)):
                if statement[k] == "<":
                    depth += 1
                elif statement[k] == ">":
                    depth -= 1
                    if depth == 0:
                        statement = statement[k + 1:]
                        break
            else:
                return []
        elif statement[0] == "[" and len(statement) > 1 and statement[1] == "[":
            statement = statement[skip_group(statement, 0):]
        else:
            return statement
    return statement


def declared_name(statement, stop):
    """The name declared before the top-level token 'stop' (or the end), or None."""
    before = []
    for k, t in top_level(statement):
        if t == stop:
            break
        before.append((k, t))
    names = [(k, t) for k, t in before if is_name(t)]
    if not names:
        return None, []
    k, name = names[-1]
    if k > 0 and statement[k - 1] in ("::", "~"):
        return None, []  # a member or a name declared elsewhere
    if k > 0 and statement[k - 1] == "operator" or name == "operator":
        return None, []
    type_words = [t for _, t in names[:-1] if t not in SPECIFIERS]
    return name, type_words


class FileScanner:
    def __init__(self, path):
        self.path = path
        self.names = {}  # (namespace, name) -> (kind, text) of its first declaration in the file
        self.namespace = ""
        self.tokens = TOKEN.findall(strip_source(open(path, encoding="utf-8", errors="replace").read()))

    def record(self, name, kind, text=""):
        if name and (self.namespace, name) not in self.names:
            self.names[(self.namespace, name)] = (kind, text)

    def scan(self):
        self.scan_scope(0, anonymous=False)
        return self.names

    def scan_scope(self, i, anonymous):
        """Reads declarations from tokens[i] to the scope's closing brace; returns the index after it."""
        tokens = self.tokens
        statement = []
        while i < len(tokens):
            t = tokens[i]
            if t == "}":
                return i + 1
            if t in "([" :
                end = skip_group(tokens, i)
                statement.extend(tokens[i:end])
                i = end
                continue
            if t == ";":
                self.declaration(statement, anonymous)
                statement = []
                i += 1
                continue
            if t == "{":
                i = self.open_brace(statement, i, anonymous)
                if i < 0:  # the brace belonged to the statement, which goes on
                    i = -i
                    continue
                statement = []
                continue
            statement.append(t)
            i += 1
        return i

    def open_brace(self, statement, i, anonymous):
        """Handles a '{' at namespace level. Returns the index after what it opened, or minus
        that index when the statement continues (an initialiser)."""
        tokens = self.tokens
        head = without_template_head(statement)
        if "namespace" in head:
            # An anonymous namespace is one scope with its enclosing namespace for every file of a
            # batch: its names are keyed by the enclosing namespace.
            names = [t for t in head[head.index("namespace") + 1:] if is_name(t)]
            outer = self.namespace
            self.namespace = "::".join([outer] + names) if names else outer
            end = self.scan_scope(i + 1, anonymous=anonymous or not names)
            self.namespace = outer
            return end
        if head[:1] == ["extern"]:
            return self.scan_scope(i + 1, anonymous)
        plain = [t for _, t in top_level(head)]
        if "operator" in plain:
            return self.skip_function_body(i, ":" in plain)
        if "=" in plain:
            end = skip_group(tokens, i)
            statement.extend(tokens[i:end])
            return -end
        keyword = next((t for t in plain if t in TYPE_KEYWORDS), None)
        if keyword is not None and "(" not in plain:
            k = plain.index(keyword)
            rest = [t for t in plain[k + 1:] if t not in ("class", "struct")]
            name = rest[0] if rest and is_name(rest[0]) and rest[0] not in ("final", "alignas") else None
            scoped = keyword == "enum" and len(plain) > k + 1 and plain[k + 1] in ("class", "struct")
            qualified = name is not None and len(rest) > 1 and rest[1] == "::"
            if name and not qualified:
                self.record(name, "type")
            end = skip_group(tokens, i)
            if keyword == "enum" and not scoped:
                self.enumerators(tokens[i + 1:end - 1])
            # Declarators after the body ("} const kRows[] = {...};") go on as a statement.
            j = end
            rest_statement = []
            while j < len(tokens) and tokens[j] != ";":
                if tokens[j] in "([{":
                    k2 = skip_group(tokens, j)
                    rest_statement.extend(tokens[j:k2])
                    j = k2
                else:
                    rest_statement.append(tokens[j])
                    j += 1
            if rest_statement:
                self.declaration(["const"] + rest_statement if anonymous else rest_statement, anonymous)
            return j + 1
        if "(" in plain:
            name, type_words = declared_name(head, "(")
            if name and type_words:
                self.record(name, "function")
            return self.skip_function_body(i, ":" in plain[plain.index("("):])
        # A variable with braces: "constexpr Size kSmall{3, 4};"
        end = skip_group(tokens, i)
        statement.extend(tokens[i:end])
        return -end

    def skip_function_body(self, i, initialisers):
        """Skips a function body that opens at or after tokens[i]: with a constructor's
        initialisers ("x_{1}, y_(2) {"), the brace at tokens[i] may be the first initialiser's."""
        tokens = self.tokens
        j = skip_group(tokens, i)
        while initialisers and j < len(tokens) and tokens[j] in ",{":
            if tokens[j] == "{":
                return skip_group(tokens, j)
            j += 1
            while j < len(tokens) and tokens[j] not in "({":
                j += 1
            if j < len(tokens) and tokens[j] == "(":
                j = skip_group(tokens, j)
            if j < len(tokens) and tokens[j] == "{":
                j = skip_group(tokens, j)
        return j

    def enumerators(self, body):
        expect = True
        depth = 0
        for t in body:
            if t in "([{":
                depth += 1
            elif t in ")]}":
                depth -= 1
            elif depth == 0 and t == ",":
                expect = True
            elif depth == 0 and expect and is_name(t):
                self.record(t, "enumerator")
                expect = False
            elif depth == 0:
                expect = False

    def declaration(self, statement, anonymous):
        head = without_template_head(statement)
        if not head or head[0] in ("static_assert", "namespace", "template", "friend"):
            return
        if head[0] == "using":
            if len(head) > 2 and is_name(head[1]) and head[2] == "=":
                if anonymous:
                    self.record(head[1], "alias", " ".join(head[3:]))
            return
        if head[0] == "typedef":
            if anonymous:
                name, _ = declared_name(head[1:], None)
                self.record(name, "alias", " ".join(head[1:-1]))
            return
        plain = [t for _, t in top_level(head)]
        if plain and plain[0] in TYPE_KEYWORDS:
            return  # a forward declaration
        if "=" in plain:
            name, type_words = declared_name(head, "=")
        elif "(" in plain:
            name, type_words = declared_name(head, "(")
            if not type_words:
                return  # a macro call
        elif "{" in plain:
            name, type_words = declared_name(head, "{")
        else:
            name, type_words = declared_name(head, None)
        if not name or not type_words:
            return
        if "extern" in head or "operator" in plain:
            return
        function = is_function(plain, name)
        # Namespace-level constants are file-local without 'static'.
        if anonymous or "static" in head or (not function and ("const" in head or "constexpr" in head)):
            self.record(name, "function" if function else "variable")


def is_function(plain, name):
    if name not in plain:
        return False
    k = plain.index(name)
    return k + 1 < len(plain) and plain[k + 1] == "("


def targets(build_dir):
    """Each target's source files, read from the batch sources CMake generated."""
    found = defaultdict(list)
    pattern = os.path.join(build_dir, "**", "CMakeFiles", "*.dir", "Unity", "unity_*_cxx.cxx")
    for batch in sorted(glob.glob(pattern, recursive=True)):
        target = os.path.dirname(os.path.dirname(batch))
        for line in open(batch, encoding="utf-8"):
            m = re.match(r'\s*#include\s+"([^"]+\.(?:cpp|cc|cxx|c))"', line)
            if m:
                found[target].append(m.group(1))
    return found


def main():
    if len(sys.argv) != 2:
        print("usage: check-batch-names.py BUILD_DIR", file=sys.stderr)
        return 2
    build_dir = sys.argv[1]
    found = targets(build_dir)
    if not found:
        print("check-batch-names: no batched targets in " + build_dir + " (a build without batches needs no check)")
        return 0
    faults = 0
    checked = 0
    for target, files in sorted(found.items()):
        where = defaultdict(list)
        for path in files:
            if not os.path.exists(path):
                continue  # a source the build generates and has not made yet
            for key, (kind, text) in FileScanner(path).scan().items():
                where[key].append((path, kind, text))
            checked += 1
        for (namespace, name), places in sorted(where.items()):
            if len(places) < 2:
                continue
            if all(kind == "alias" for _, kind, _ in places) and len({text for _, _, text in places}) == 1:
                continue  # the same alias twice is one alias
            faults += 1
            label = os.path.basename(target).removesuffix(".dir")
            listed = ", ".join(f"{os.path.relpath(p)} ({kind})" for p, kind, _ in places)
            print(f"{label}: '{namespace}::{name}' is file-local in several files of the target: {listed}",
                  file=sys.stderr)
    if faults:
        print(f"check-batch-names: {faults} name(s) that a batch could put in one scope; rename them",
              file=sys.stderr)
        return 1
    print(f"check-batch-names: the file-local names of {checked} files are unique within their targets")
    return 0


if __name__ == "__main__":
    sys.exit(main())
