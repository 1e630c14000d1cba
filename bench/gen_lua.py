#!/usr/bin/env python3
"""Writes a large Lua chunk for the comparison run of `luac5.4 -l`.

The chunk is built from modules of game-style functions (locals, arithmetic, string
concatenation, table constructors, field access, calls, if/elseif chains, numeric and
generic for loops, while loops, nested closures several levels deep). The number of
functions is given; bench/run scales it until `luac5.4 -l` lists about as many
instructions as the compiled Squirrel script has. The same seed always gives the same text.

    gen_lua.py FUNCTIONS OUTPUT.lua [SEED]
"""

import random
import sys

WORDS = [
    "player", "enemy", "item", "count", "index", "value", "name", "health", "damage",
    "speed", "position", "target", "inventory", "weapon", "armor", "gold", "level",
    "score", "timer", "state", "result", "buffer", "list", "map", "config", "handler",
    "event", "queue", "node", "parent", "child", "texture", "sound", "volume", "width",
    "height", "offset", "length", "key", "entry", "message", "text", "color", "alpha",
]
VERBS = ["get", "set", "update", "draw", "load", "save", "find", "create", "on", "apply",
         "remove", "add", "check", "reset", "compute", "handle", "init", "parse", "build"]
MESSAGES = ["not enough gold", "Item %s not found\\n", "say \\\"hello\\\"", "HP: ", "",
            "level complete!", "%d/%d", ", ", "unexpected state", "C:\\\\games\\\\save"]
FUNCTIONS_PER_MODULE = 400
MAX_DEPTH = 4


class Writer:
    def __init__(self, rng):
        self.rng = rng
        self.lines = []

    def emit(self, indent, text):
        self.lines.append("  " * indent + text)

    # Expressions ---------------------------------------------------------------------

    def atom(self, scope):
        r = self.rng.random()
        if r < 0.45 and scope:
            return self.rng.choice(scope)
        if r < 0.65:
            return str(self.rng.choice([0, 1, 2, 3, 5, 10, 100, 255, -1, 1000]))
        if r < 0.72:
            return self.rng.choice(["0.5", "1.5", "3.14159", "0.25", "60.0"])
        if r < 0.85:
            return '"%s"' % self.rng.choice(WORDS + MESSAGES)
        if r < 0.90:
            return self.rng.choice(["true", "false", "nil"])
        return "%s.%s" % (self.rng.choice(scope) if scope else "self", self.rng.choice(WORDS))

    def expr(self, scope, depth=0):
        r = self.rng.random()
        if depth > 2 or r < 0.35:
            return self.atom(scope)
        if r < 0.55:
            op = self.rng.choice(["+", "-", "*", "/", "%", "+", "+", "//"])
            return "(%s %s %s)" % (self.expr(scope, depth + 1), op, self.atom(scope))
        if r < 0.63:
            return "%s .. %s" % (self.atom(scope), self.atom(scope))
        if r < 0.78:
            return self.call(scope, depth)
        if r < 0.86:
            items = [self.atom(scope) for _ in range(self.rng.randint(0, 4))]
            if self.rng.random() < 0.5:
                items.append("%s = %s" % (self.rng.choice(WORDS), self.atom(scope)))
            return "{" + ", ".join(items) + "}"
        if r < 0.93:
            return "%s[%s]" % (self.rng.choice(scope) if scope else "self", self.atom(scope))
        return "not %s" % self.atom(scope)

    def call(self, scope, depth=0):
        args = ", ".join(self.expr(scope, depth + 2) for _ in range(self.rng.randint(0, 4)))
        r = self.rng.random()
        if r < 0.4 and scope:
            return "%s:%s%s(%s)" % (self.rng.choice(scope), self.rng.choice(VERBS),
                                    self.rng.choice(WORDS).capitalize(), args)
        if r < 0.6:
            return "%s(%s)" % (self.rng.choice(["print", "tostring", "type", "pairs_count",
                                                "math.max", "math.floor", "string.format",
                                                "table.insert", "assert"]), args)
        return "%s%s(%s)" % (self.rng.choice(VERBS), self.rng.choice(WORDS).capitalize(), args)

    def cond(self, scope):
        op = self.rng.choice(["<", ">", "<=", ">=", "==", "~=", "<", "=="])
        c = "%s %s %s" % (self.atom(scope), op, self.atom(scope))
        r = self.rng.random()
        if r < 0.15:
            c += " and " + self.atom(scope)
        elif r < 0.25:
            c += " or not " + self.atom(scope)
        return c

    # Statements ----------------------------------------------------------------------

    def block(self, indent, scope, budget, depth):
        """Writes statements until about `budget` of them have been written."""
        scope = list(scope)
        written = 0
        while written < budget:
            written += self.statement(indent, scope, budget - written, depth)

    def statement(self, indent, scope, budget, depth):
        r = self.rng.random()
        local_count = sum(1 for s in scope if s.startswith("l"))
        if r < 0.22 and local_count < 40:
            name = "l%d" % len(scope)
            self.emit(indent, "local %s = %s" % (name, self.expr(scope)))
            scope.append(name)
            return 1
        if r < 0.34 and scope:
            self.emit(indent, "%s = %s" % (self.rng.choice(scope), self.expr(scope)))
            return 1
        if r < 0.44 and scope:
            self.emit(indent, "%s.%s = %s" % (self.rng.choice(scope), self.rng.choice(WORDS),
                                              self.expr(scope)))
            return 1
        if r < 0.56:
            self.emit(indent, self.call(scope))
            return 1
        if r < 0.64 and budget > 3:
            self.emit(indent, "if %s then" % self.cond(scope))
            inner = self.rng.randint(1, min(4, budget - 1))
            self.block(indent + 1, scope, inner, depth)
            used = inner + 1
            if self.rng.random() < 0.3 and budget - used > 1:
                self.emit(indent, "elseif %s then" % self.cond(scope))
                self.block(indent + 1, scope, 1, depth)
                used += 2
            if self.rng.random() < 0.4 and budget - used > 1:
                self.emit(indent, "else")
                self.block(indent + 1, scope, 1, depth)
                used += 1
            self.emit(indent, "end")
            return used
        if r < 0.69 and budget > 3:
            var = "i%d" % len(scope)
            self.emit(indent, "for %s = %s, %s do" % (var, self.rng.choice(["1", "0"]),
                                                     self.atom(scope)))
            inner = self.rng.randint(1, min(4, budget - 1))
            self.block(indent + 1, scope + [var], inner, depth)
            self.emit(indent, "end")
            return inner + 1
        if r < 0.73 and budget > 3 and scope:
            k, v = "k%d" % len(scope), "v%d" % len(scope)
            self.emit(indent, "for %s, %s in pairs(%s) do" % (k, v, self.rng.choice(scope)))
            inner = self.rng.randint(1, min(3, budget - 1))
            self.block(indent + 1, scope + [k, v], inner, depth)
            self.emit(indent, "end")
            return inner + 1
        if r < 0.75 and budget > 3:
            self.emit(indent, "while %s do" % self.cond(scope))
            inner = self.rng.randint(1, min(3, budget - 1))
            self.block(indent + 1, scope, inner, depth)
            self.emit(indent, "end")
            return inner + 1
        if r < 0.80 and depth < MAX_DEPTH and budget > 2:
            name = "l%d" % len(scope)
            params = self.params()
            self.emit(indent, "local function %s(%s)" % (name, ", ".join(params)))
            inner = self.function_size(depth + 1)
            named = [p for p in params if p != "..."]
            self.block(indent + 1, scope + [name] + named, inner, depth + 1)
            self.emit(indent, "end")
            scope.append(name)
            return 1 + inner // 2
        if r < 0.84:
            # A bare return may only end a block, so early returns get their own.
            self.emit(indent, "do return %s end" % self.expr(scope)
                      if self.rng.random() < 0.8 else "do return end")
            return 1
        self.emit(indent, "%s[%s] = %s" % (self.rng.choice(scope) if scope else "self",
                                           self.atom(scope), self.expr(scope)))
        return 1

    def params(self):
        n = self.rng.choice([0, 1, 1, 2, 2, 3, 4])
        names = ["p%d_%s" % (k, self.rng.choice(WORDS)) for k in range(n)]
        if self.rng.random() < 0.05:
            names.append("...")
        return names

    def function_size(self, depth):
        r = self.rng.random()
        size = (self.rng.randint(1, 4) if r < 0.35 else self.rng.randint(4, 10) if r < 0.75
                else self.rng.randint(10, 25) if r < 0.95 else self.rng.randint(25, 80))
        return max(1, size // (depth + 1) if depth > 1 else size)

    def chunk(self, functions):
        self.emit(0, "local M = {}")
        modules = (functions + FUNCTIONS_PER_MODULE - 1) // FUNCTIONS_PER_MODULE
        made = 0
        for m in range(modules):
            self.emit(0, "local function module%d(M)" % m)
            for _ in range(min(FUNCTIONS_PER_MODULE, functions - made)):
                params = ["self"] + self.params()
                name = "%s%s%d" % (self.rng.choice(VERBS), self.rng.choice(WORDS).capitalize(),
                                   made)
                self.emit(1, "M.%s = function(%s)" % (name, ", ".join(params)))
                self.block(2, [p for p in params if p != "..."], self.function_size(1), 1)
                self.emit(1, "end")
                made += 1
            self.emit(0, "end")
            self.emit(0, "module%d(M)" % m)
        self.emit(0, "return M")


def main():
    if len(sys.argv) not in (3, 4):
        sys.stderr.write("usage: gen_lua.py FUNCTIONS OUTPUT.lua [SEED]\n")
        return 2
    functions = int(sys.argv[1])
    seed = int(sys.argv[3]) if len(sys.argv) == 4 else 20240601
    writer = Writer(random.Random(seed))
    writer.chunk(functions)
    with open(sys.argv[2], "w", encoding="utf-8", newline="\n") as out:
        out.write("\n".join(writer.lines))
        out.write("\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
