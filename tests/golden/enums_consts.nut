// original filename: enums_consts.nut
// entry point name: main
// parameterList:
//   this
//   vargv
// localVarInfoList:
//   stack[0] : this
//   stack[1] : vargv
// generator: false
// variable param count: 1
stack[2] = "check";
// function info
// original filename: enums_consts.nut
// entry point name: check
// parameterList:
//   this
//   v
// localVarInfoList:
//   stack[0] : this
//   stack[1] : v
// generator: false
// variable param count: 0
stack[3] = function (v) {
  stack[2] = 100;
  if (!(stack[1] > stack[2])) {
    goto label4;
  }
  stack[2] = "limit";
  return stack[2];
label4:
  stack[2] = 5;
  stack[2] = (stack[1] == stack[2]);
  if (!stack[2]) {
    goto label9;
  }
  stack[2] = "two";
  return stack[2];
label9:
  stack[2] = 0.750000;
  stack[2] = (stack[1] * stack[2]);
  stack[3] = 1;
  stack[2] = (stack[2] + stack[3]);
  return stack[2];
  return;
}
stack[0].newSlot(stack[2], stack[3]);
stack[2] = stack[0][stack[2]];
stack[3] = stack[0];
stack[2] = stack[3]["print"];
stack[5] = stack[0];
stack[4] = stack[5]["check"];
stack[6] = 150;
stack[4] = stack[4](stack[5], stack[6]);
stack[6] = stack[0];
stack[5] = stack[6]["check"];
stack[7] = 5;
stack[5] = stack[5](stack[6], stack[7]);
stack[4] = (stack[4] + stack[5]);
stack[6] = stack[0];
stack[5] = stack[6]["check"];
stack[7] = 2;
stack[5] = stack[5](stack[6], stack[7]);
stack[4] = (stack[4] + stack[5]);
stack[2](stack[3], stack[4]);
return;
