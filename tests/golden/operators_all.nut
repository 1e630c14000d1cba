// original filename: operators_all.nut
// entry point name: main
// parameterList:
//   this
//   vargv
// localVarInfoList:
//   stack[0] : this
//   stack[1] : vargv
//   stack[2] : p
// generator: false
// variable param count: 1
stack[2] = "arith";
// function info
// original filename: operators_all.nut
// entry point name: arith
// parameterList:
//   this
//   a
//   b
// localVarInfoList:
//   stack[0] : this
//   stack[1] : a
//   stack[2] : b
//   stack[3] : s
//   stack[4] : d
//   stack[5] : p
//   stack[6] : q
//   stack[7] : r
// generator: false
// variable param count: 0
stack[3] = function (a, b) {
  stack[3] = (stack[1] + stack[2]);
  stack[4] = (stack[1] - stack[2]);
  stack[5] = (stack[1] * stack[2]);
  stack[6] = (stack[1] / stack[2]);
  stack[7] = (stack[1] % stack[2]);
  stack[8] = [];
  stack[8].append(stack[3]);
  stack[8].append(stack[4]);
  stack[8].append(stack[5]);
  stack[8].append(stack[6]);
  stack[8].append(stack[7]);
  stack[9] = -stack[1];
  stack[8].append(stack[9]);
  return stack[8];
  return;
}
stack[0].newSlot(stack[2], stack[3]);
stack[2] = stack[0][stack[2]];
stack[2] = "bits";
// function info
// original filename: operators_all.nut
// entry point name: bits
// parameterList:
//   this
//   a
//   b
// localVarInfoList:
//   stack[0] : this
//   stack[1] : a
//   stack[2] : b
// generator: false
// variable param count: 0
stack[3] = function (a, b) {
  stack[3] = [];
  stack[4] = (stack[1] & stack[2]);
  stack[3].append(stack[4]);
  stack[4] = (stack[1] | stack[2]);
  stack[3].append(stack[4]);
  stack[4] = (stack[1] ^ stack[2]);
  stack[3].append(stack[4]);
  stack[4] = 2;
  stack[4] = (stack[1] << stack[4]);
  stack[3].append(stack[4]);
  stack[4] = 1;
  stack[4] = (stack[1] >> stack[4]);
  stack[3].append(stack[4]);
  stack[4] = 3;
  stack[4] = (stack[1] >>> stack[4]);
  stack[3].append(stack[4]);
  stack[4] = ~stack[1];
  stack[3].append(stack[4]);
  return stack[3];
  return;
}
stack[0].newSlot(stack[2], stack[3]);
stack[2] = stack[0][stack[2]];
stack[2] = "compare";
// function info
// original filename: operators_all.nut
// entry point name: compare
// parameterList:
//   this
//   a
//   b
// localVarInfoList:
//   stack[0] : this
//   stack[1] : a
//   stack[2] : b
// generator: false
// variable param count: 0
stack[3] = function (a, b) {
  stack[3] = [];
  stack[4] = (stack[1] < stack[2]);
  stack[3].append(stack[4]);
  stack[4] = (stack[1] <= stack[2]);
  stack[3].append(stack[4]);
  stack[4] = (stack[1] > stack[2]);
  stack[3].append(stack[4]);
  stack[4] = (stack[1] >= stack[2]);
  stack[3].append(stack[4]);
  stack[4] = (stack[1] == stack[2]);
  stack[3].append(stack[4]);
  stack[4] = (stack[1] != stack[2]);
  stack[3].append(stack[4]);
  stack[4] = (stack[1] <=> stack[2]);
  stack[3].append(stack[4]);
  return stack[3];
  return;
}
stack[0].newSlot(stack[2], stack[3]);
stack[2] = stack[0][stack[2]];
stack[2] = "logic";
// function info
// original filename: operators_all.nut
// entry point name: logic
// parameterList:
//   this
//   a
//   b
//   c
// localVarInfoList:
//   stack[0] : this
//   stack[1] : a
//   stack[2] : b
//   stack[3] : c
//   stack[4] : x
//   stack[5] : y
//   stack[6] : z
// generator: false
// variable param count: 0
stack[3] = function (a, b, c) {
  if (!stack[1]) {
    stack[4] = stack[1];
    goto label3;
  }
  stack[4] = stack[1];
  stack[4] = stack[2];
label3:
  if (stack[1]) {
    stack[5] = stack[1];
    goto label6;
  }
  stack[5] = stack[1];
  stack[5] = stack[3];
label6:
  if (!stack[1]) {
    stack[6] = stack[1];
    goto label12;
  }
  stack[6] = stack[1];
  if (stack[2]) {
    stack[7] = stack[2];
    goto label11;
  }
  stack[7] = stack[2];
  stack[7] = stack[3];
label11:
  stack[6] = stack[7];
label12:
  stack[6] = !stack[6];
  stack[7] = (stack[1] == "key");
  if (!stack[7]) {
    goto label17;
  }
  stack[7] = 1;
  return stack[7];
label17:
  stack[7] = (stack[1] != "other");
  if (!stack[7]) {
    goto label21;
  }
  stack[7] = 2;
  return stack[7];
label21:
  if (stack[4]) {
    stack[7] = stack[4];
    goto label27;
  }
  stack[7] = stack[4];
  if (stack[5]) {
    stack[8] = stack[5];
    goto label26;
  }
  stack[8] = stack[5];
  stack[8] = stack[6];
label26:
  stack[7] = stack[8];
label27:
  return stack[7];
  return;
}
stack[0].newSlot(stack[2], stack[3]);
stack[2] = stack[0][stack[2]];
stack[2] = "members";
// function info
// original filename: operators_all.nut
// entry point name: members
// parameterList:
//   this
//   t
// localVarInfoList:
//   stack[0] : this
//   stack[1] : t
//   stack[2] : has
//   stack[3] : kind
//   stack[4] : copy
// generator: false
// variable param count: 0
stack[3] = function (t) {
  stack[2] = "x";
  stack[2] = (stack[2] in stack[1]);
  stack[3] = typeof(stack[1]);
  stack[4] = clone(stack[1]);
  stack[5] = "x";
  stack[4].delete(stack[5]);
  stack[5] = [];
  stack[5].append(stack[2]);
  stack[5].append(stack[3]);
  stack[5].append(stack[4]);
  return stack[5];
  return;
}
stack[0].newSlot(stack[2], stack[3]);
stack[2] = stack[0][stack[2]];
stack[2] = "Point";
stack[3] = class {};
stack[4] = "x";
stack[5] = 0;
stack[3].newSlotA(stack[4], stack[5]);
stack[3][stack[4]].setStatic(false);
stack[4] = "y";
stack[5] = 0;
stack[3].newSlotA(stack[4], stack[5]);
stack[3][stack[4]].setStatic(false);
stack[0].newSlot(stack[2], stack[3]);
stack[2] = stack[0][stack[2]];
stack[3] = stack[0];
stack[2] = stack[3]["Point"];
stack[2] = stack[2](stack[3]);
stack[4] = stack[0];
stack[3] = stack[4]["print"];
stack[5] = stack[0]["Point"];
stack[5] = (stack[2] instanceof stack[5]);
stack[3](stack[4], stack[5]);
stack[4] = stack[0];
stack[3] = stack[4]["print"];
stack[6] = stack[0];
stack[5] = stack[6]["arith"];
stack[7] = 17;
stack[8] = 5;
stack[5] = stack[5](stack[6], stack[7], stack[8]);
stack[6] = stack[5];
stack[5] = stack[6]["len"];
stack[5] = stack[5](stack[6]);
stack[7] = stack[0];
stack[6] = stack[7]["bits"];
stack[8] = 15;
stack[9] = 240;
stack[6] = stack[6](stack[7], stack[8], stack[9]);
stack[7] = stack[6];
stack[6] = stack[7]["len"];
stack[6] = stack[6](stack[7]);
stack[5] = (stack[5] + stack[6]);
stack[7] = stack[0];
stack[6] = stack[7]["compare"];
stack[8] = 1;
stack[9] = 2;
stack[6] = stack[6](stack[7], stack[8], stack[9]);
stack[7] = stack[6];
stack[6] = stack[7]["len"];
stack[6] = stack[6](stack[7]);
stack[5] = (stack[5] + stack[6]);
stack[3](stack[4], stack[5]);
stack[4] = stack[0];
stack[3] = stack[4]["print"];
stack[6] = stack[0];
stack[5] = stack[6]["logic"];
stack[7] = true;
stack[8] = false;
stack[9] = true;
stack[5] = stack[5](stack[6], stack[7], stack[8], stack[9]);
stack[3](stack[4], stack[5]);
stack[4] = stack[0];
stack[3] = stack[4]["print"];
stack[6] = stack[0];
stack[5] = stack[6]["members"];
stack[7] = {};
stack[8] = "x";
stack[9] = 1;
stack[7].newSlot(stack[8], stack[9]);
stack[8] = "y";
stack[9] = 2;
stack[7].newSlot(stack[8], stack[9]);
stack[5] = stack[5](stack[6], stack[7]);
stack[6] = stack[5];
stack[5] = stack[6]["len"];
stack[5] = stack[5](stack[6]);
stack[3](stack[4], stack[5]);
return;
