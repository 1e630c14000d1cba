// original filename: classes_inheritance.nut
// entry point name: main
// parameterList:
//   this
//   vargv
// localVarInfoList:
//   stack[0] : this
//   stack[1] : vargv
//   stack[2] : shapes
//   stack[3] : total
//   stack[4] : attrs
//   stack[4] : @INDEX@
//   stack[5] : s
//   stack[6] : @ITERATOR@
// generator: false
// variable param count: 1
stack[2] = "Shape";
stack[3] = {};
stack[4] = "description";
stack[5] = "abstract shape";
stack[3].newSlot(stack[4], stack[5]);
stack[4] = "version";
stack[5] = 2;
stack[3].newSlot(stack[4], stack[5]);
stack[3] = class {};
stack[4] = "name";
stack[5] = "shape";
stack[3].newSlotA(stack[4], stack[5]);
stack[3][stack[4]].setStatic(false);
stack[4] = "count";
stack[5] = 0;
stack[3].newSlotA(stack[4], stack[5]);
stack[3][stack[4]].setStatic(true);
stack[4] = "constructor";
// function info
// original filename: classes_inheritance.nut
// entry point name: constructor
// parameterList:
//   this
//   n
// localVarInfoList:
//   stack[0] : this
//   stack[1] : n
// generator: false
// variable param count: 0
stack[5] = function (n) {
  stack[2] = "name";
  stack[0][stack[2]] = stack[1];
  stack[2] = stack[0]["Shape"];
  stack[3] = "count";
  stack[2] = (stack[2][stack[3]]++);
  return;
}
stack[3].newSlotA(stack[4], stack[5]);
stack[3][stack[4]].setStatic(false);
stack[4] = "area";
// function info
// original filename: classes_inheritance.nut
// entry point name: area
// parameterList:
//   this
// localVarInfoList:
//   stack[0] : this
// generator: false
// variable param count: 0
stack[5] = function () {
  stack[1] = 0;
  return stack[1];
  return;
}
stack[3].newSlotA(stack[4], stack[5]);
stack[3][stack[4]].setStatic(false);
stack[4] = "describe";
// function info
// original filename: classes_inheritance.nut
// entry point name: describe
// parameterList:
//   this
// localVarInfoList:
//   stack[0] : this
// generator: false
// variable param count: 0
stack[5] = function () {
  stack[1] = stack[0]["name"];
  stack[2] = ":";
  stack[1] = (stack[1] + stack[2]);
  stack[3] = stack[0];
  stack[2] = stack[3]["area"];
  stack[2] = stack[2](stack[3]);
  stack[1] = (stack[1] + stack[2]);
  return stack[1];
  return;
}
stack[3].newSlotA(stack[4], stack[5]);
stack[3][stack[4]].setStatic(false);
stack[4] = {};
stack[5] = "hidden";
stack[6] = true;
stack[4].newSlot(stack[5], stack[6]);
stack[5] = "_tostring";
// function info
// original filename: classes_inheritance.nut
// entry point name: _tostring
// parameterList:
//   this
// localVarInfoList:
//   stack[0] : this
// generator: false
// variable param count: 0
stack[6] = function () {
  stack[2] = stack[0];
  stack[1] = stack[2]["describe"];
  stack[1] = stack[1](stack[2]);
  return stack[1];
  return;
}
stack[3].newSlotA(stack[5], stack[6]);
stack[3][stack[5]].setAttribute(stack[4]);
stack[3][stack[5]].setStatic(false);
stack[0].newSlot(stack[2], stack[3]);
stack[2] = stack[0][stack[2]];
stack[2] = "Rect";
stack[3] = "Shape";
stack[3] = stack[0][stack[3]];
stack[3] = class extends stack[3] {};
stack[4] = "w";
stack[5] = 0;
stack[3].newSlotA(stack[4], stack[5]);
stack[3][stack[4]].setStatic(false);
stack[4] = "h";
stack[5] = 0;
stack[3].newSlotA(stack[4], stack[5]);
stack[3][stack[4]].setStatic(false);
stack[4] = "constructor";
// function info
// original filename: classes_inheritance.nut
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
  stack[3] = base;
  stack[3] = stack[3]["constructor"];
  stack[4] = stack[0];
  stack[5] = "rect";
  stack[3](stack[4], stack[5]);
  stack[3] = "w";
  stack[0][stack[3]] = stack[1];
  stack[3] = "h";
  stack[0][stack[3]] = stack[2];
  return;
}
stack[3].newSlotA(stack[4], stack[5]);
stack[3][stack[4]].setStatic(false);
stack[4] = "area";
// function info
// original filename: classes_inheritance.nut
// entry point name: area
// parameterList:
//   this
// localVarInfoList:
//   stack[0] : this
// generator: false
// variable param count: 0
stack[5] = function () {
  stack[1] = stack[0]["w"];
  stack[2] = stack[0]["h"];
  stack[1] = (stack[1] * stack[2]);
  return stack[1];
  return;
}
stack[3].newSlotA(stack[4], stack[5]);
stack[3][stack[4]].setStatic(false);
stack[4] = "_add";
// function info
// original filename: classes_inheritance.nut
// entry point name: _add
// parameterList:
//   this
//   other
// localVarInfoList:
//   stack[0] : this
//   stack[1] : other
// generator: false
// variable param count: 0
stack[5] = function (other) {
  stack[3] = stack[0];
  stack[2] = stack[3]["Rect"];
  stack[4] = stack[0]["w"];
  stack[5] = stack[1]["w"];
  stack[4] = (stack[4] + stack[5]);
  stack[5] = stack[0]["h"];
  stack[6] = stack[1]["h"];
  stack[5] = (stack[5] + stack[6]);
  stack[2] = stack[2](stack[3], stack[4], stack[5]);
  return stack[2];
  return;
}
stack[3].newSlotA(stack[4], stack[5]);
stack[3][stack[4]].setStatic(false);
stack[4] = "_cmp";
// function info
// original filename: classes_inheritance.nut
// entry point name: _cmp
// parameterList:
//   this
//   other
// localVarInfoList:
//   stack[0] : this
//   stack[1] : other
// generator: false
// variable param count: 0
stack[5] = function (other) {
  stack[3] = stack[0];
  stack[2] = stack[3]["area"];
  stack[2] = stack[2](stack[3]);
  stack[4] = stack[1];
  stack[3] = stack[4]["area"];
  stack[3] = stack[3](stack[4]);
  stack[2] = (stack[2] <=> stack[3]);
  return stack[2];
  return;
}
stack[3].newSlotA(stack[4], stack[5]);
stack[3][stack[4]].setStatic(false);
stack[0].newSlot(stack[2], stack[3]);
stack[2] = stack[0][stack[2]];
stack[2] = "Square";
stack[3] = "Rect";
stack[3] = stack[0][stack[3]];
stack[3] = class extends stack[3] {};
stack[4] = "constructor";
// function info
// original filename: classes_inheritance.nut
// entry point name: constructor
// parameterList:
//   this
//   s
// localVarInfoList:
//   stack[0] : this
//   stack[1] : s
// generator: false
// variable param count: 0
stack[5] = function (s) {
  stack[2] = base;
  stack[2] = stack[2]["constructor"];
  stack[3] = stack[0];
  stack[4] = stack[1];
  stack[5] = stack[1];
  stack[2](stack[3], stack[4], stack[5]);
  stack[2] = "name";
  stack[3] = "square";
  stack[0][stack[2]] = stack[3];
  return;
}
stack[3].newSlotA(stack[4], stack[5]);
stack[3][stack[4]].setStatic(false);
stack[4] = "describe";
// function info
// original filename: classes_inheritance.nut
// entry point name: describe
// parameterList:
//   this
// localVarInfoList:
//   stack[0] : this
// generator: false
// variable param count: 0
stack[5] = function () {
  stack[1] = "[";
  stack[2] = base;
  stack[2] = stack[2]["describe"];
  stack[3] = stack[0];
  stack[2] = stack[2](stack[3]);
  stack[1] = (stack[1] + stack[2]);
  stack[2] = "]";
  stack[1] = (stack[1] + stack[2]);
  return stack[1];
  return;
}
stack[3].newSlotA(stack[4], stack[5]);
stack[3][stack[4]].setStatic(false);
stack[0].newSlot(stack[2], stack[3]);
stack[2] = stack[0][stack[2]];
stack[2] = [];
stack[4] = stack[0];
stack[3] = stack[4]["Rect"];
stack[5] = 2;
stack[6] = 3;
stack[3] = stack[3](stack[4], stack[5], stack[6]);
stack[2].append(stack[3]);
stack[4] = stack[0];
stack[3] = stack[4]["Square"];
stack[5] = 4;
stack[3] = stack[3](stack[4], stack[5]);
stack[2].append(stack[3]);
stack[4] = stack[0];
stack[3] = stack[4]["Rect"];
stack[5] = 1;
stack[6] = 1;
stack[3] = stack[3](stack[4], stack[5], stack[6]);
stack[5] = stack[0];
stack[4] = stack[5]["Rect"];
stack[6] = 2;
stack[7] = 2;
stack[4] = stack[4](stack[5], stack[6], stack[7]);
stack[3] = (stack[3] + stack[4]);
stack[2].append(stack[3]);
stack[3] = 0;
stack[4] = null;
stack[5] = null;
stack[6] = null;
label84:
if (stack[4], stack[5], stack[6] = next(stack[2], stack[6])) {
  goto label86;
} else {
  goto label90;
}
// POST_FOREACH
label86:
stack[8] = stack[5];
stack[7] = stack[8]["area"];
stack[7] = stack[7](stack[8]);
stack[3] = (stack[3] + stack[7]);
goto label84;
label90:
stack[4] = stack[0]["Shape"];
stack[5] = "newmember";
// function info
// original filename: classes_inheritance.nut
// parameterList:
//   this
// localVarInfoList:
//   stack[0] : this
// generator: false
// variable param count: 0
stack[6] = function () {
  stack[1] = 1;
  return stack[1];
  return;
}
stack[4].newSlot(stack[5], stack[6]);
stack[4] = stack[0]["Shape"];
stack[5] = stack[4];
stack[4] = stack[5]["getattributes"];
stack[6] = null;
stack[4] = stack[4](stack[5], stack[6]);
stack[6] = stack[0];
stack[5] = stack[6]["print"];
stack[7] = stack[0]["Shape"];
stack[7] = stack[7]["count"];
stack[7] = (stack[3] + stack[7]);
stack[8] = 0;
stack[8] = stack[2][stack[8]];
stack[9] = 1;
stack[9] = stack[2][stack[9]];
if (!(stack[8] < stack[9])) {
  goto label109;
}
stack[8] = 1;
goto label110;
label109:
stack[8] = 0;
label110:
stack[7] = (stack[7] + stack[8]);
stack[8] = stack[4]["version"];
stack[7] = (stack[7] + stack[8]);
stack[5](stack[6], stack[7]);
stack[6] = stack[0];
stack[5] = stack[6]["print"];
stack[7] = 1;
stack[7] = stack[2][stack[7]];
stack[8] = stack[0]["Rect"];
stack[7] = (stack[7] instanceof stack[8]);
stack[5](stack[6], stack[7]);
return;
