// original filename: globals_statics.nut
// entry point name: main
// parameterList:
//   this
//   vargv
// localVarInfoList:
//   stack[0] : this
//   stack[1] : vargv
//   stack[2] : items
//   stack[3] : classAttrs
//   stack[4] : labelAttrs
//   stack[5] : rt
//   stack[6] : found
//   stack[7] : text
//   stack[8] : @INDEX@
//   stack[9] : it
//   stack[10] : @ITERATOR@
//   stack[7] : i
// generator: false
// variable param count: 1
stack[2] = getroottable();
stack[3] = "Config";
stack[4] = {};
stack[5] = "debug";
stack[6] = false;
stack[4].newSlot(stack[5], stack[6]);
stack[5] = "level";
stack[6] = 3;
stack[4].newSlot(stack[5], stack[6]);
stack[2].newSlot(stack[3], stack[4]);
stack[2] = getroottable();
stack[3] = "hits";
stack[4] = 0;
stack[2].newSlot(stack[3], stack[4]);
stack[2] = getroottable();
stack[3] = "names";
stack[4] = [];
stack[2].newSlot(stack[3], stack[4]);
stack[2] = "score";
stack[3] = 10;
stack[0].newSlot(stack[2], stack[3]);
stack[2] = "bumpGlobal";
stack[3] = 1;
// function info
// original filename: globals_statics.nut
// entry point name: bumpGlobal
// parameterList:
//   this
//   n
// localVarInfoList:
//   stack[0] : this
//   stack[1] : n
// generator: false
// variable param count: 0
stack[3] = function (n = stack[3]) {
  stack[2] = getroottable();
  stack[3] = "hits";
  stack[2] = (stack[2][stack[3]] = (stack[2][stack[3]] + stack[1]));
  stack[2] = getroottable();
  stack[3] = "hits";
  stack[2] = (stack[2][stack[3]]++);
  stack[2] = getroottable();
  stack[3] = "hits";
  stack[2] = (++stack[2][stack[3]]);
  stack[2] = getroottable();
  stack[2] = stack[2]["Config"];
  stack[3] = "level";
  stack[4] = 2;
  stack[2] = (stack[2][stack[3]] = (stack[2][stack[3]] * stack[4]));
  stack[2] = "score";
  stack[3] = 1;
  stack[2] = (stack[0][stack[2]] = (stack[0][stack[2]] - stack[3]));
  stack[2] = getroottable();
  stack[2] = stack[2]["hits"];
  return stack[2];
  return;
}
stack[0].newSlot(stack[2], stack[3]);
stack[2] = stack[0][stack[2]];
stack[2] = "Registry";
stack[3] = {};
stack[4] = "author";
stack[5] = "team";
stack[3].newSlot(stack[4], stack[5]);
stack[4] = "since";
stack[5] = 2024;
stack[3].newSlot(stack[4], stack[5]);
stack[3] = class {};
stack[4] = "stats";
stack[5] = {};
stack[6] = "instances";
stack[7] = 0;
stack[5].newSlot(stack[6], stack[7]);
stack[3].newSlotA(stack[4], stack[5]);
stack[3][stack[4]].setStatic(true);
stack[4] = "VERSION";
stack[5] = "1.2";
stack[3].newSlotA(stack[4], stack[5]);
stack[3][stack[4]].setStatic(true);
stack[4] = "defaults";
stack[5] = {};
stack[6] = "color";
stack[7] = "blue";
stack[5].newSlot(stack[6], stack[7]);
stack[6] = "size";
stack[7] = 3;
stack[5].newSlot(stack[6], stack[7]);
stack[3].newSlotA(stack[4], stack[5]);
stack[3][stack[4]].setStatic(true);
stack[4] = {};
stack[5] = "help";
stack[6] = "display name";
stack[4].newSlot(stack[5], stack[6]);
stack[5] = "maxlen";
stack[6] = 32;
stack[4].newSlot(stack[5], stack[6]);
stack[5] = "label";
stack[6] = "";
stack[3].newSlotA(stack[5], stack[6]);
stack[3][stack[5]].setAttribute(stack[4]);
stack[3][stack[5]].setStatic(false);
stack[4] = {};
stack[5] = "help";
stack[6] = "priority 0..9";
stack[4].newSlot(stack[5], stack[6]);
stack[5] = "priority";
stack[6] = 0;
stack[3].newSlotA(stack[5], stack[6]);
stack[3][stack[5]].setAttribute(stack[4]);
stack[3][stack[5]].setStatic(false);
stack[4] = "constructor";
stack[5] = 5;
// function info
// original filename: globals_statics.nut
// entry point name: constructor
// parameterList:
//   this
//   label
//   priority
// localVarInfoList:
//   stack[0] : this
//   stack[1] : label
//   stack[2] : priority
// generator: false
// variable param count: 0
stack[5] = function (label, priority = stack[5]) {
  stack[3] = "label";
  stack[0][stack[3]] = stack[1];
  stack[3] = "priority";
  stack[0][stack[3]] = stack[2];
  stack[3] = stack[0]["Registry"];
  stack[3] = stack[3]["stats"];
  stack[4] = "instances";
  stack[5] = 1;
  stack[3] = (stack[3][stack[4]] = (stack[3][stack[4]] + stack[5]));
  stack[3] = getroottable();
  stack[3] = stack[3]["names"];
  stack[4] = stack[3];
  stack[3] = stack[4]["append"];
  stack[5] = stack[1];
  stack[3](stack[4], stack[5]);
  return;
}
stack[3].newSlotA(stack[4], stack[5]);
stack[3][stack[4]].setStatic(false);
stack[4] = "summary";
// function info
// original filename: globals_statics.nut
// entry point name: summary
// parameterList:
//   this
// localVarInfoList:
//   stack[0] : this
// generator: false
// variable param count: 0
stack[5] = function () {
  stack[1] = stack[0]["label"];
  stack[2] = "#";
  stack[1] = (stack[1] + stack[2]);
  stack[2] = stack[0]["priority"];
  stack[1] = (stack[1] + stack[2]);
  stack[2] = " of ";
  stack[1] = (stack[1] + stack[2]);
  stack[2] = stack[0]["stats"];
  stack[2] = stack[2]["instances"];
  stack[1] = (stack[1] + stack[2]);
  stack[2] = " v";
  stack[1] = (stack[1] + stack[2]);
  stack[2] = stack[0]["VERSION"];
  stack[1] = (stack[1] + stack[2]);
  return stack[1];
  return;
}
stack[3].newSlotA(stack[4], stack[5]);
stack[3][stack[4]].setStatic(false);
stack[4] = "create";
// function info
// original filename: globals_statics.nut
// entry point name: create
// parameterList:
//   this
//   label
// localVarInfoList:
//   stack[0] : this
//   stack[1] : label
// generator: false
// variable param count: 0
stack[5] = function (label) {
  stack[3] = stack[0];
  stack[2] = stack[3]["Registry"];
  stack[4] = stack[1];
  stack[5] = 1;
  stack[2] = stack[2](stack[3], stack[4], stack[5]);
  return stack[2];
  return;
}
stack[3].newSlotA(stack[4], stack[5]);
stack[3][stack[4]].setStatic(true);
stack[0].newSlot(stack[2], stack[3]);
stack[2] = stack[0][stack[2]];
stack[2] = "Special";
stack[3] = "Registry";
stack[3] = stack[0][stack[3]];
stack[3] = class extends stack[3] {};
stack[4] = "kind";
stack[5] = "special";
stack[3].newSlotA(stack[4], stack[5]);
stack[3][stack[4]].setStatic(true);
stack[4] = "constructor";
// function info
// original filename: globals_statics.nut
// entry point name: constructor
// parameterList:
//   this
//   label
// localVarInfoList:
//   stack[0] : this
//   stack[1] : label
// generator: false
// variable param count: 0
stack[5] = function (label) {
  stack[2] = base;
  stack[2] = stack[2]["constructor"];
  stack[3] = stack[0];
  stack[5] = stack[1];
  stack[4] = stack[5]["toupper"];
  stack[4] = stack[4](stack[5]);
  stack[5] = 9;
  stack[2](stack[3], stack[4], stack[5]);
  return;
}
stack[3].newSlotA(stack[4], stack[5]);
stack[3][stack[4]].setStatic(false);
stack[0].newSlot(stack[2], stack[3]);
stack[2] = stack[0][stack[2]];
stack[2] = [];
stack[4] = stack[0];
stack[3] = stack[4]["Registry"];
stack[5] = "first";
stack[3] = stack[3](stack[4], stack[5]);
stack[2].append(stack[3]);
stack[4] = stack[0];
stack[3] = stack[4]["Registry"];
stack[5] = "second";
stack[6] = 2;
stack[3] = stack[3](stack[4], stack[5], stack[6]);
stack[2].append(stack[3]);
stack[3] = stack[0]["Registry"];
stack[4] = stack[3];
stack[3] = stack[4]["create"];
stack[5] = "third";
stack[3] = stack[3](stack[4], stack[5]);
stack[2].append(stack[3]);
stack[4] = stack[0];
stack[3] = stack[4]["Special"];
stack[5] = "fourth";
stack[3] = stack[3](stack[4], stack[5]);
stack[2].append(stack[3]);
stack[3] = stack[0]["Registry"];
stack[4] = stack[3];
stack[3] = stack[4]["getattributes"];
stack[5] = null;
stack[3] = stack[3](stack[4], stack[5]);
stack[4] = stack[0]["Registry"];
stack[5] = stack[4];
stack[4] = stack[5]["getattributes"];
stack[6] = "label";
stack[4] = stack[4](stack[5], stack[6]);
stack[5] = stack[0]["Registry"];
stack[6] = stack[5];
stack[5] = stack[6]["setattributes"];
stack[7] = "priority";
stack[8] = {};
stack[9] = "help";
stack[10] = "changed";
stack[8].newSlot(stack[9], stack[10]);
stack[5](stack[6], stack[7], stack[8]);
stack[6] = stack[0];
stack[5] = stack[6]["getroottable"];
stack[5] = stack[5](stack[6]);
stack[6] = "Config";
stack[6] = (stack[6] in stack[5]);
if (!stack[6]) {
  stack[6] = stack[6];
  goto label128;
}
stack[7] = "hits";
stack[8] = getroottable();
stack[9] = stack[8];
stack[8] = stack[9]["getroottable"];
stack[8] = stack[8](stack[9]);
stack[7] = (stack[7] in stack[8]);
stack[6] = stack[7];
label128:
stack[7] = 0;
label129:
stack[8] = 5;
if (!(stack[7] < stack[8])) {
  goto label136;
}
stack[9] = stack[0];
stack[8] = stack[9]["bumpGlobal"];
stack[10] = stack[7];
stack[8](stack[9], stack[10]);
stack[8] = (stack[7]++);
goto label129;
label136:
stack[7] = "";
stack[8] = null;
stack[9] = null;
stack[10] = null;
label138:
if (stack[8], stack[9], stack[10] = next(stack[2], stack[10])) {
  goto label140;
} else {
  goto label146;
}
// POST_FOREACH
label140:
stack[12] = stack[9];
stack[11] = stack[12]["summary"];
stack[11] = stack[11](stack[12]);
stack[12] = "; ";
stack[11] = (stack[11] + stack[12]);
stack[7] = (stack[7] + stack[11]);
goto label138;
label146:
stack[9] = stack[0];
stack[8] = stack[9]["print"];
stack[10] = stack[3]["author"];
stack[10] = (stack[7] + stack[10]);
stack[11] = " ";
stack[10] = (stack[10] + stack[11]);
stack[11] = stack[4]["maxlen"];
stack[10] = (stack[10] + stack[11]);
stack[11] = " ";
stack[10] = (stack[10] + stack[11]);
stack[11] = stack[0]["Registry"];
stack[12] = stack[11];
stack[11] = stack[12]["getattributes"];
stack[13] = "priority";
stack[11] = stack[11](stack[12], stack[13]);
stack[11] = stack[11]["help"];
stack[10] = (stack[10] + stack[11]);
stack[11] = " ";
stack[10] = (stack[10] + stack[11]);
stack[10] = (stack[10] + stack[6]);
stack[11] = " ";
stack[10] = (stack[10] + stack[11]);
stack[11] = getroottable();
stack[11] = stack[11]["hits"];
stack[10] = (stack[10] + stack[11]);
stack[11] = " ";
stack[10] = (stack[10] + stack[11]);
stack[11] = getroottable();
stack[11] = stack[11]["Config"];
stack[11] = stack[11]["level"];
stack[10] = (stack[10] + stack[11]);
stack[11] = " ";
stack[10] = (stack[10] + stack[11]);
stack[11] = stack[0]["score"];
stack[10] = (stack[10] + stack[11]);
stack[11] = " ";
stack[10] = (stack[10] + stack[11]);
stack[11] = stack[0]["Special"];
stack[11] = stack[11]["kind"];
stack[10] = (stack[10] + stack[11]);
stack[11] = " ";
stack[10] = (stack[10] + stack[11]);
stack[11] = getroottable();
stack[11] = stack[11]["names"];
stack[12] = stack[11];
stack[11] = stack[12]["len"];
stack[11] = stack[11](stack[12]);
stack[10] = (stack[10] + stack[11]);
stack[11] = "\n";
stack[10] = (stack[10] + stack[11]);
stack[8](stack[9], stack[10]);
return;
