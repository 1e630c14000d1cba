// original filename: metamethods_full.nut
// entry point name: main
// parameterList:
//   this
//   vargv
// localVarInfoList:
//   stack[0] : this
//   stack[1] : vargv
//   stack[2] : defaults
//   stack[3] : settings
//   stack[4] : missing
//   stack[5] : a
//   stack[6] : b
//   stack[7] : results
//   stack[8] : g
//   stack[9] : fromCell
//   stack[10] : viaCall
//   stack[11] : count
//   stack[12] : i
//   stack[13] : v
//   stack[14] : @ITERATOR@
// generator: false
// variable param count: 1
stack[2] = "Vec2";
stack[3] = class {};
stack[4] = "x";
stack[5] = 0.000000;
stack[3].newSlotA(stack[4], stack[5]);
stack[3][stack[4]].setStatic(false);
stack[4] = "y";
stack[5] = 0.000000;
stack[3].newSlotA(stack[4], stack[5]);
stack[3][stack[4]].setStatic(false);
stack[4] = "constructor";
stack[5] = 0.000000;
stack[6] = 0.000000;
// function info
// original filename: metamethods_full.nut
// entry point name: constructor
// parameterList:
//   this
//   x
//   y
// localVarInfoList:
//   stack[0] : this
//   stack[1] : x
//   stack[2] : y
// generator: false
// variable param count: 0
stack[5] = function (x = stack[5], y = stack[6]) {
  stack[3] = "x";
  stack[0][stack[3]] = stack[1];
  stack[3] = "y";
  stack[0][stack[3]] = stack[2];
  return;
}
stack[3].newSlotA(stack[4], stack[5]);
stack[3][stack[4]].setStatic(false);
stack[4] = "_add";
// function info
// original filename: metamethods_full.nut
// entry point name: _add
// parameterList:
//   this
//   o
// localVarInfoList:
//   stack[0] : this
//   stack[1] : o
// generator: false
// variable param count: 0
stack[5] = function (o) {
  stack[3] = stack[0];
  stack[2] = stack[3]["Vec2"];
  stack[4] = stack[0]["x"];
  stack[5] = stack[1]["x"];
  stack[4] = (stack[4] + stack[5]);
  stack[5] = stack[0]["y"];
  stack[6] = stack[1]["y"];
  stack[5] = (stack[5] + stack[6]);
  stack[2] = stack[2](stack[3], stack[4], stack[5]);
  return stack[2];
  return;
}
stack[3].newSlotA(stack[4], stack[5]);
stack[3][stack[4]].setStatic(false);
stack[4] = "_sub";
// function info
// original filename: metamethods_full.nut
// entry point name: _sub
// parameterList:
//   this
//   o
// localVarInfoList:
//   stack[0] : this
//   stack[1] : o
// generator: false
// variable param count: 0
stack[5] = function (o) {
  stack[3] = stack[0];
  stack[2] = stack[3]["Vec2"];
  stack[4] = stack[0]["x"];
  stack[5] = stack[1]["x"];
  stack[4] = (stack[4] - stack[5]);
  stack[5] = stack[0]["y"];
  stack[6] = stack[1]["y"];
  stack[5] = (stack[5] - stack[6]);
  stack[2] = stack[2](stack[3], stack[4], stack[5]);
  return stack[2];
  return;
}
stack[3].newSlotA(stack[4], stack[5]);
stack[3][stack[4]].setStatic(false);
stack[4] = "_mul";
// function info
// original filename: metamethods_full.nut
// entry point name: _mul
// parameterList:
//   this
//   k
// localVarInfoList:
//   stack[0] : this
//   stack[1] : k
// generator: false
// variable param count: 0
stack[5] = function (k) {
  stack[2] = stack[0]["Vec2"];
  stack[2] = (stack[1] instanceof stack[2]);
  if (!stack[2]) {
    goto label11;
  }
  stack[3] = stack[0]["x"];
  stack[4] = stack[1]["x"];
  stack[3] = (stack[3] * stack[4]);
  stack[4] = stack[0]["y"];
  stack[5] = stack[1]["y"];
  stack[4] = (stack[4] * stack[5]);
  stack[2] = (stack[3] + stack[4]);
  goto label18;
label11:
  stack[4] = stack[0];
  stack[3] = stack[4]["Vec2"];
  stack[5] = stack[0]["x"];
  stack[5] = (stack[5] * stack[1]);
  stack[6] = stack[0]["y"];
  stack[6] = (stack[6] * stack[1]);
  stack[3] = stack[3](stack[4], stack[5], stack[6]);
  stack[2] = stack[3];
label18:
  return stack[2];
  return;
}
stack[3].newSlotA(stack[4], stack[5]);
stack[3][stack[4]].setStatic(false);
stack[4] = "_div";
// function info
// original filename: metamethods_full.nut
// entry point name: _div
// parameterList:
//   this
//   k
// localVarInfoList:
//   stack[0] : this
//   stack[1] : k
// generator: false
// variable param count: 0
stack[5] = function (k) {
  stack[3] = stack[0];
  stack[2] = stack[3]["Vec2"];
  stack[4] = stack[0]["x"];
  stack[4] = (stack[4] / stack[1]);
  stack[5] = stack[0]["y"];
  stack[5] = (stack[5] / stack[1]);
  stack[2] = stack[2](stack[3], stack[4], stack[5]);
  return stack[2];
  return;
}
stack[3].newSlotA(stack[4], stack[5]);
stack[3][stack[4]].setStatic(false);
stack[4] = "_modulo";
// function info
// original filename: metamethods_full.nut
// entry point name: _modulo
// parameterList:
//   this
//   k
// localVarInfoList:
//   stack[0] : this
//   stack[1] : k
// generator: false
// variable param count: 0
stack[5] = function (k) {
  stack[3] = stack[0];
  stack[2] = stack[3]["Vec2"];
  stack[4] = stack[0]["x"];
  stack[4] = (stack[4] % stack[1]);
  stack[5] = stack[0]["y"];
  stack[5] = (stack[5] % stack[1]);
  stack[2] = stack[2](stack[3], stack[4], stack[5]);
  return stack[2];
  return;
}
stack[3].newSlotA(stack[4], stack[5]);
stack[3][stack[4]].setStatic(false);
stack[4] = "_unm";
// function info
// original filename: metamethods_full.nut
// entry point name: _unm
// parameterList:
//   this
// localVarInfoList:
//   stack[0] : this
// generator: false
// variable param count: 0
stack[5] = function () {
  stack[2] = stack[0];
  stack[1] = stack[2]["Vec2"];
  stack[3] = stack[0]["x"];
  stack[3] = -stack[3];
  stack[4] = stack[0]["y"];
  stack[4] = -stack[4];
  stack[1] = stack[1](stack[2], stack[3], stack[4]);
  return stack[1];
  return;
}
stack[3].newSlotA(stack[4], stack[5]);
stack[3][stack[4]].setStatic(false);
stack[4] = "_cmp";
// function info
// original filename: metamethods_full.nut
// entry point name: _cmp
// parameterList:
//   this
//   o
// localVarInfoList:
//   stack[0] : this
//   stack[1] : o
// generator: false
// variable param count: 0
stack[5] = function (o) {
  stack[2] = stack[0]["x"];
  stack[3] = stack[0]["x"];
  stack[2] = (stack[2] * stack[3]);
  stack[3] = stack[0]["y"];
  stack[4] = stack[0]["y"];
  stack[3] = (stack[3] * stack[4]);
  stack[2] = (stack[2] + stack[3]);
  stack[3] = stack[1]["x"];
  stack[4] = stack[1]["x"];
  stack[3] = (stack[3] * stack[4]);
  stack[4] = stack[1]["y"];
  stack[5] = stack[1]["y"];
  stack[4] = (stack[4] * stack[5]);
  stack[3] = (stack[3] + stack[4]);
  stack[2] = (stack[2] <=> stack[3]);
  return stack[2];
  return;
}
stack[3].newSlotA(stack[4], stack[5]);
stack[3][stack[4]].setStatic(false);
stack[4] = "_typeof";
// function info
// original filename: metamethods_full.nut
// entry point name: _typeof
// parameterList:
//   this
// localVarInfoList:
//   stack[0] : this
// generator: false
// variable param count: 0
stack[5] = function () {
  stack[1] = "vec2";
  return stack[1];
  return;
}
stack[3].newSlotA(stack[4], stack[5]);
stack[3][stack[4]].setStatic(false);
stack[4] = "_tostring";
// function info
// original filename: metamethods_full.nut
// entry point name: _tostring
// parameterList:
//   this
// localVarInfoList:
//   stack[0] : this
// generator: false
// variable param count: 0
stack[5] = function () {
  stack[1] = "(";
  stack[2] = "x";
  stack[2] = stack[0][stack[2]];
  stack[1] = (stack[1] + stack[2]);
  stack[2] = ", ";
  stack[1] = (stack[1] + stack[2]);
  stack[2] = stack[0]["y"];
  stack[1] = (stack[1] + stack[2]);
  stack[2] = ")";
  stack[1] = (stack[1] + stack[2]);
  return stack[1];
  return;
}
stack[3].newSlotA(stack[4], stack[5]);
stack[3][stack[4]].setStatic(false);
stack[4] = "_cloned";
// function info
// original filename: metamethods_full.nut
// entry point name: _cloned
// parameterList:
//   this
//   original
// localVarInfoList:
//   stack[0] : this
//   stack[1] : original
// generator: false
// variable param count: 0
stack[5] = function (original) {
  stack[2] = "x";
  stack[3] = "x";
  stack[3] = stack[1][stack[3]];
  stack[0][stack[2]] = stack[3];
  stack[2] = "y";
  stack[3] = "y";
  stack[3] = stack[1][stack[3]];
  stack[0][stack[2]] = stack[3];
  return;
}
stack[3].newSlotA(stack[4], stack[5]);
stack[3][stack[4]].setStatic(false);
stack[0].newSlot(stack[2], stack[3]);
stack[2] = stack[0][stack[2]];
stack[2] = "Grid";
stack[3] = class {};
stack[4] = "cells";
stack[5] = null;
stack[3].newSlotA(stack[4], stack[5]);
stack[3][stack[4]].setStatic(false);
stack[4] = "width";
stack[5] = 0;
stack[3].newSlotA(stack[4], stack[5]);
stack[3][stack[4]].setStatic(false);
stack[4] = "constructor";
// function info
// original filename: metamethods_full.nut
// entry point name: constructor
// parameterList:
//   this
//   w
//   h
// localVarInfoList:
//   stack[0] : this
//   stack[1] : w
//   stack[2] : h
// generator: false
// variable param count: 0
stack[5] = function (w, h) {
  stack[3] = "width";
  stack[0][stack[3]] = stack[1];
  stack[3] = "cells";
  stack[4] = "array";
  stack[5] = stack[0];
  stack[4] = stack[5][stack[4]];
  stack[6] = (stack[1] * stack[2]);
  stack[7] = 0;
  stack[4] = stack[4](stack[5], stack[6], stack[7]);
  stack[0][stack[3]] = stack[4];
  return;
}
stack[3].newSlotA(stack[4], stack[5]);
stack[3][stack[4]].setStatic(false);
stack[4] = "_get";
// function info
// original filename: metamethods_full.nut
// entry point name: _get
// parameterList:
//   this
//   key
// localVarInfoList:
//   stack[0] : this
//   stack[1] : key
//   stack[2] : idx
// generator: false
// variable param count: 0
stack[5] = function (key) {
  stack[2] = typeof(stack[1]);
  stack[2] = (stack[2] == "integer");
  if (!stack[2]) {
    goto label6;
  }
  stack[2] = stack[0]["cells"];
  stack[2] = stack[2][stack[1]];
  return stack[2];
label6:
  stack[2] = typeof(stack[1]);
  stack[2] = (stack[2] == "string");
  if (!stack[2]) {
    stack[2] = stack[2];
    goto label20;
  }
  stack[4] = stack[1];
  stack[3] = stack[4]["len"];
  stack[3] = stack[3](stack[4]);
  stack[4] = 1;
  stack[3] = (stack[3] > stack[4]);
  if (!stack[3]) {
    stack[3] = stack[3];
    goto label19;
  }
  stack[4] = 0;
  stack[4] = stack[1][stack[4]];
  stack[5] = 99;
  stack[4] = (stack[4] == stack[5]);
  stack[3] = stack[4];
label19:
  stack[2] = stack[3];
label20:
  if (!stack[2]) {
    goto label33;
  }
  stack[3] = stack[1];
  stack[2] = stack[3]["slice"];
  stack[4] = 1;
  stack[2] = stack[2](stack[3], stack[4]);
  stack[3] = stack[2];
  stack[2] = stack[3]["tointeger"];
  stack[2] = stack[2](stack[3]);
  stack[3] = stack[0]["cells"];
  stack[4] = stack[3];
  stack[3] = stack[4]["len"];
  stack[3] = stack[3](stack[4]);
  if (!(stack[2] < stack[3])) {
    goto label33;
  }
  stack[3] = stack[0]["cells"];
  stack[3] = stack[3][stack[2]];
  return stack[3];
label33:
  stack[2] = null;
  throw(stack[2]);
  return;
}
stack[3].newSlotA(stack[4], stack[5]);
stack[3][stack[4]].setStatic(false);
stack[4] = "_set";
// function info
// original filename: metamethods_full.nut
// entry point name: _set
// parameterList:
//   this
//   key
//   value
// localVarInfoList:
//   stack[0] : this
//   stack[1] : key
//   stack[2] : value
// generator: false
// variable param count: 0
stack[5] = function (key, value) {
  stack[3] = typeof(stack[1]);
  stack[3] = (stack[3] == "integer");
  if (!stack[3]) {
    goto label6;
  }
  stack[3] = stack[0]["cells"];
  stack[3][stack[1]] = stack[2];
  return stack[2];
label6:
  stack[3] = null;
  throw(stack[3]);
  return;
}
stack[3].newSlotA(stack[4], stack[5]);
stack[3][stack[4]].setStatic(false);
stack[4] = "_call";
// function info
// original filename: metamethods_full.nut
// entry point name: _call
// parameterList:
//   this
//   self
//   col
//   row
// localVarInfoList:
//   stack[0] : this
//   stack[1] : self
//   stack[2] : col
//   stack[3] : row
// generator: false
// variable param count: 0
stack[5] = function (self, col, row) {
  stack[4] = stack[0]["cells"];
  stack[5] = stack[0]["width"];
  stack[5] = (stack[3] * stack[5]);
  stack[5] = (stack[5] + stack[2]);
  stack[4] = stack[4][stack[5]];
  return stack[4];
  return;
}
stack[3].newSlotA(stack[4], stack[5]);
stack[3][stack[4]].setStatic(false);
stack[4] = "_nexti";
// function info
// original filename: metamethods_full.nut
// entry point name: _nexti
// parameterList:
//   this
//   prev
// localVarInfoList:
//   stack[0] : this
//   stack[1] : prev
//   stack[2] : next
// generator: false
// variable param count: 0
stack[5] = function (prev) {
  stack[2] = null;
  stack[2] = (stack[1] == stack[2]);
  if (!stack[2]) {
    goto label5;
  }
  stack[2] = 0;
  goto label7;
label5:
  stack[3] = 1;
  stack[2] = (stack[1] + stack[3]);
label7:
  stack[3] = stack[0]["cells"];
  stack[4] = stack[3];
  stack[3] = stack[4]["len"];
  stack[3] = stack[3](stack[4]);
  if (!(stack[2] < stack[3])) {
    goto label13;
  }
  stack[3] = stack[2];
  goto label15;
label13:
  stack[4] = null;
  stack[3] = stack[4];
label15:
  return stack[3];
  return;
}
stack[3].newSlotA(stack[4], stack[5]);
stack[3][stack[4]].setStatic(false);
stack[0].newSlot(stack[2], stack[3]);
stack[2] = stack[0][stack[2]];
stack[2] = "Tracked";
stack[3] = class {};
stack[4] = "created";
stack[5] = [];
stack[3].newSlotA(stack[4], stack[5]);
stack[3][stack[4]].setStatic(true);
stack[4] = "_inherited";
// function info
// original filename: metamethods_full.nut
// entry point name: _inherited
// parameterList:
//   this
//   attributes
// localVarInfoList:
//   stack[0] : this
//   stack[1] : attributes
// generator: false
// variable param count: 0
stack[5] = function (attributes) {
  stack[2] = stack[0]["Tracked"];
  stack[2] = stack[2]["created"];
  stack[3] = stack[2];
  stack[2] = stack[3]["append"];
  stack[4] = stack[0];
  stack[2](stack[3], stack[4]);
  return;
}
stack[3].newSlotA(stack[4], stack[5]);
stack[3][stack[4]].setStatic(false);
stack[4] = "_newmember";
// function info
// original filename: metamethods_full.nut
// entry point name: _newmember
// parameterList:
//   this
//   key
//   value
//   attributes
//   isstatic
// localVarInfoList:
//   stack[0] : this
//   stack[1] : key
//   stack[2] : value
//   stack[3] : attributes
//   stack[4] : isstatic
// generator: false
// variable param count: 0
stack[5] = function (key, value, attributes, isstatic) {
  stack[6] = stack[0];
  stack[5] = stack[6]["rawset"];
  stack[7] = stack[1];
  stack[8] = stack[2];
  stack[5](stack[6], stack[7], stack[8]);
  return;
}
stack[3].newSlotA(stack[4], stack[5]);
stack[3][stack[4]].setStatic(false);
stack[0].newSlot(stack[2], stack[3]);
stack[2] = stack[0][stack[2]];
stack[2] = "Child";
stack[3] = "Tracked";
stack[3] = stack[0][stack[3]];
stack[3] = class extends stack[3] {};
stack[4] = "a";
stack[5] = 1;
stack[3].newSlotA(stack[4], stack[5]);
stack[3][stack[4]].setStatic(false);
stack[0].newSlot(stack[2], stack[3]);
stack[2] = stack[0][stack[2]];
stack[2] = "Grandchild";
stack[3] = "Child";
stack[3] = stack[0][stack[3]];
stack[3] = class extends stack[3] {};
stack[4] = "b";
stack[5] = 2;
stack[3].newSlotA(stack[4], stack[5]);
stack[3][stack[4]].setStatic(false);
stack[0].newSlot(stack[2], stack[3]);
stack[2] = stack[0][stack[2]];
stack[2] = {};
stack[3] = "_get";
// function info
// original filename: metamethods_full.nut
// parameterList:
//   this
//   key
// localVarInfoList:
//   stack[0] : this
//   stack[1] : key
// generator: false
// variable param count: 0
stack[4] = function (key) {
  stack[2] = "default:";
  stack[2] = (stack[2] + stack[1]);
  return stack[2];
  return;
}
stack[2].newSlot(stack[3], stack[4]);
stack[3] = "_set";
// function info
// original filename: metamethods_full.nut
// parameterList:
//   this
//   key
//   value
// localVarInfoList:
//   stack[0] : this
//   stack[1] : key
//   stack[2] : value
// generator: false
// variable param count: 0
stack[4] = function (key, value) {
  stack[3] = null;
  throw(stack[3]);
  return;
}
stack[2].newSlot(stack[3], stack[4]);
stack[3] = "_newslot";
// function info
// original filename: metamethods_full.nut
// parameterList:
//   this
//   key
//   value
// localVarInfoList:
//   stack[0] : this
//   stack[1] : key
//   stack[2] : value
// generator: false
// variable param count: 0
stack[4] = function (key, value) {
  stack[4] = stack[0];
  stack[3] = stack[4]["rawset"];
  stack[5] = stack[1];
  stack[6] = 10;
  stack[6] = (stack[2] * stack[6]);
  stack[3](stack[4], stack[5], stack[6]);
  return;
}
stack[2].newSlot(stack[3], stack[4]);
stack[3] = "_delslot";
// function info
// original filename: metamethods_full.nut
// parameterList:
//   this
//   key
// localVarInfoList:
//   stack[0] : this
//   stack[1] : key
// generator: false
// variable param count: 0
stack[4] = function (key) {
  stack[3] = stack[0];
  stack[2] = stack[3]["rawdelete"];
  stack[4] = stack[1];
  stack[2](stack[3], stack[4]);
  return;
}
stack[2].newSlot(stack[3], stack[4]);
stack[3] = {};
stack[4] = stack[3];
stack[3] = stack[4]["setdelegate"];
stack[5] = stack[2];
stack[3] = stack[3](stack[4], stack[5]);
stack[4] = "volume";
stack[5] = 7;
stack[3].newSlot(stack[4], stack[5]);
stack[4] = stack[3]["brightness"];
stack[5] = "volume";
stack[3].delete(stack[5]);
stack[6] = stack[0];
stack[5] = stack[6]["Vec2"];
stack[7] = 1.000000;
stack[8] = 2.000000;
stack[5] = stack[5](stack[6], stack[7], stack[8]);
stack[7] = stack[0];
stack[6] = stack[7]["Vec2"];
stack[8] = 3.000000;
stack[9] = -1.000000;
stack[6] = stack[6](stack[7], stack[8], stack[9]);
stack[7] = [];
stack[8] = (stack[5] + stack[6]);
stack[7].append(stack[8]);
stack[8] = (stack[5] - stack[6]);
stack[7].append(stack[8]);
stack[8] = 2.000000;
stack[8] = (stack[5] * stack[8]);
stack[7].append(stack[8]);
stack[8] = (stack[5] * stack[6]);
stack[7].append(stack[8]);
stack[8] = 2.000000;
stack[8] = (stack[6] / stack[8]);
stack[7].append(stack[8]);
stack[8] = 2.000000;
stack[8] = (stack[6] % stack[8]);
stack[7].append(stack[8]);
stack[8] = -stack[5];
stack[7].append(stack[8]);
stack[8] = (stack[5] < stack[6]);
stack[7].append(stack[8]);
stack[8] = (stack[5] > stack[6]);
stack[7].append(stack[8]);
stack[8] = (stack[5] <=> stack[6]);
stack[7].append(stack[8]);
stack[8] = typeof(stack[5]);
stack[7].append(stack[8]);
stack[8] = clone(stack[6]);
stack[7].append(stack[8]);
stack[9] = stack[0];
stack[8] = stack[9]["Grid"];
stack[10] = 3;
stack[11] = 2;
stack[8] = stack[8](stack[9], stack[10], stack[11]);
stack[9] = 4;
stack[10] = 9;
stack[8][stack[9]] = stack[10];
stack[9] = stack[8]["c4"];
stack[10] = stack[0];
stack[11] = 1;
stack[12] = 1;
stack[10] = stack[8](stack[10], stack[11], stack[12]);
stack[11] = 0;
stack[12] = null;
stack[13] = null;
stack[14] = null;
label162:
if (stack[12], stack[13], stack[14] = next(stack[8], stack[14])) {
  goto label164;
} else {
  goto label167;
}
// POST_FOREACH
label164:
stack[15] = (stack[12] + stack[13]);
stack[11] = (stack[11] + stack[15]);
goto label162;
label167:
stack[13] = stack[0];
stack[12] = stack[13]["print"];
stack[15] = stack[7];
stack[14] = stack[15]["len"];
stack[14] = stack[14](stack[15]);
stack[15] = " ";
stack[14] = (stack[14] + stack[15]);
stack[15] = 0;
stack[15] = stack[7][stack[15]];
stack[14] = (stack[14] + stack[15]);
stack[15] = " ";
stack[14] = (stack[14] + stack[15]);
stack[14] = (stack[14] + stack[9]);
stack[15] = " ";
stack[14] = (stack[14] + stack[15]);
stack[14] = (stack[14] + stack[10]);
stack[15] = " ";
stack[14] = (stack[14] + stack[15]);
stack[14] = (stack[14] + stack[11]);
stack[15] = " ";
stack[14] = (stack[14] + stack[15]);
stack[14] = (stack[14] + stack[4]);
stack[15] = " ";
stack[14] = (stack[14] + stack[15]);
stack[15] = stack[0]["Tracked"];
stack[15] = stack[15]["created"];
stack[16] = stack[15];
stack[15] = stack[16]["len"];
stack[15] = stack[15](stack[16]);
stack[14] = (stack[14] + stack[15]);
stack[15] = "\n";
stack[14] = (stack[14] + stack[15]);
stack[12](stack[13], stack[14]);
return;
