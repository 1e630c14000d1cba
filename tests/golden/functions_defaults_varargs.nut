// original filename: functions_defaults_varargs.nut
// entry point name: main
// parameterList:
//   this
//   vargv
// localVarInfoList:
//   stack[0] : this
//   stack[1] : vargv
//   stack[2] : twice
//   stack[3] : add
//   stack[4] : bound
// generator: false
// variable param count: 1
stack[2] = "greet";
stack[3] = "Hello";
stack[4] = "!";
// function info
// original filename: functions_defaults_varargs.nut
// entry point name: greet
// parameterList:
//   this
//   name
//   greeting
//   punct
// localVarInfoList:
//   stack[0] : this
//   stack[1] : name
//   stack[2] : greeting
//   stack[3] : punct
// generator: false
// variable param count: 0
stack[3] = function (name, greeting = stack[3], punct = stack[4]) {
  stack[4] = ", ";
  stack[4] = (stack[2] + stack[4]);
  stack[4] = (stack[4] + stack[1]);
  stack[4] = (stack[4] + stack[3]);
  return stack[4];
  return;
}
stack[0].newSlot(stack[2], stack[3]);
stack[2] = stack[0][stack[2]];
stack[2] = "sum";
// function info
// original filename: functions_defaults_varargs.nut
// entry point name: sum
// parameterList:
//   this
//   vargv
// localVarInfoList:
//   stack[0] : this
//   stack[1] : vargv
//   stack[2] : s
//   stack[3] : @INDEX@
//   stack[4] : v
//   stack[5] : @ITERATOR@
// generator: false
// variable param count: 1
stack[3] = function (vargv) {
  stack[2] = 0;
  stack[3] = null;
  stack[4] = null;
  stack[5] = null;
label2:
  if (stack[3], stack[4], stack[5] = next(stack[1], stack[5])) {
    goto label4;
  } else {
    goto label6;
  }
  // POST_FOREACH
label4:
  stack[2] = (stack[2] + stack[4]);
  goto label2;
label6:
  stack[4] = stack[1];
  stack[3] = stack[4]["len"];
  stack[3] = stack[3](stack[4]);
  stack[3] = (stack[2] + stack[3]);
  return stack[3];
  return;
}
stack[0].newSlot(stack[2], stack[3]);
stack[2] = stack[0][stack[2]];
stack[2] = "head";
// function info
// original filename: functions_defaults_varargs.nut
// entry point name: head
// parameterList:
//   this
//   first
//   vargv
// localVarInfoList:
//   stack[0] : this
//   stack[1] : first
//   stack[2] : vargv
// generator: false
// variable param count: 1
stack[3] = function (first, vargv) {
  stack[4] = stack[2];
  stack[3] = stack[4]["len"];
  stack[3] = stack[3](stack[4]);
  stack[4] = 0;
  if (!(stack[3] > stack[4])) {
    goto label7;
  }
  stack[4] = 0;
  stack[3] = stack[2][stack[4]];
  goto label8;
label7:
  stack[3] = 0;
label8:
  stack[3] = (stack[1] + stack[3]);
  return stack[3];
  return;
}
stack[0].newSlot(stack[2], stack[3]);
stack[2] = stack[0][stack[2]];
// function info
// original filename: functions_defaults_varargs.nut
// parameterList:
//   this
//   x
// localVarInfoList:
//   stack[0] : this
//   stack[1] : x
// generator: false
// variable param count: 0
stack[2] = function (x) {
  stack[2] = 2;
  stack[2] = (stack[1] * stack[2]);
  return stack[2];
  return;
}
stack[3] = 1;
// function info
// original filename: functions_defaults_varargs.nut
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
stack[3] = function (a, b = stack[3]) {
  stack[3] = (stack[1] + stack[2]);
  return stack[3];
  return;
}
stack[4] = "fact";
// function info
// original filename: functions_defaults_varargs.nut
// entry point name: fact
// parameterList:
//   this
//   n
// localVarInfoList:
//   stack[0] : this
//   stack[1] : n
// generator: false
// variable param count: 0
stack[5] = function (n) {
  stack[2] = 1;
  if (!(stack[1] <= stack[2])) {
    goto label4;
  }
  stack[2] = 1;
  goto label9;
label4:
  stack[4] = stack[0];
  stack[3] = stack[4]["fact"];
  stack[5] = 1;
  stack[5] = (stack[1] - stack[5]);
  stack[3] = stack[3](stack[4], stack[5]);
  stack[2] = (stack[1] * stack[3]);
label9:
  return stack[2];
  return;
}
stack[0].newSlot(stack[4], stack[5]);
stack[4] = stack[0][stack[4]];
stack[4] = "loop";
// function info
// original filename: functions_defaults_varargs.nut
// entry point name: loop
// parameterList:
//   this
//   n
//   acc
// localVarInfoList:
//   stack[0] : this
//   stack[1] : n
//   stack[2] : acc
// generator: false
// variable param count: 0
stack[5] = function (n, acc) {
  stack[3] = 0;
  stack[3] = (stack[1] == stack[3]);
  if (!stack[3]) {
    goto label4;
  }
  return stack[2];
label4:
  stack[4] = stack[0];
  stack[3] = stack[4]["loop"];
  stack[5] = 1;
  stack[5] = (stack[1] - stack[5]);
  stack[6] = (stack[2] + stack[1]);
  stack[3] = stack[3](stack[4], stack[5], stack[6]);
  return stack[3];
  return;
}
stack[0].newSlot(stack[4], stack[5]);
stack[4] = stack[0][stack[4]];
stack[4] = "thisValue";
stack[5] = "x";
// function info
// original filename: functions_defaults_varargs.nut
// entry point name: thisValue
// parameterList:
//   this
//   thisArg
//   thisName
// localVarInfoList:
//   stack[0] : this
//   stack[1] : thisArg
//   stack[2] : thisName
// generator: false
// variable param count: 0
stack[5] = function (thisArg, thisName = stack[5]) {
  stack[3] = (stack[1] + stack[2]);
  return stack[3];
  return;
}
stack[0].newSlot(stack[4], stack[5]);
stack[4] = stack[0][stack[4]];
// function info
// original filename: functions_defaults_varargs.nut
// parameterList:
//   this
// localVarInfoList:
//   stack[0] : this
// generator: false
// variable param count: 0
stack[4] = function () {
  stack[1] = stack[0]["k"];
  return stack[1];
  return;
}
stack[5] = stack[4];
stack[4] = stack[5]["bindenv"];
stack[6] = {};
stack[7] = "k";
stack[8] = 5;
stack[6].newSlot(stack[7], stack[8]);
stack[4] = stack[4](stack[5], stack[6]);
stack[6] = stack[0];
stack[5] = stack[6]["print"];
stack[8] = stack[0];
stack[7] = stack[8]["greet"];
stack[9] = "Ann";
stack[7] = stack[7](stack[8], stack[9]);
stack[9] = stack[0];
stack[8] = stack[9]["greet"];
stack[10] = "Bo";
stack[11] = "Hi";
stack[8] = stack[8](stack[9], stack[10], stack[11]);
stack[7] = (stack[7] + stack[8]);
stack[9] = stack[0];
stack[8] = stack[9]["sum"];
stack[10] = 1;
stack[11] = 2;
stack[12] = 3;
stack[8] = stack[8](stack[9], stack[10], stack[11], stack[12]);
stack[7] = (stack[7] + stack[8]);
stack[9] = stack[0];
stack[8] = stack[9]["head"];
stack[10] = 4;
stack[11] = 5;
stack[8] = stack[8](stack[9], stack[10], stack[11]);
stack[7] = (stack[7] + stack[8]);
stack[8] = stack[0];
stack[9] = 3;
stack[8] = stack[2](stack[8], stack[9]);
stack[7] = (stack[7] + stack[8]);
stack[8] = stack[0];
stack[9] = 1;
stack[8] = stack[3](stack[8], stack[9]);
stack[7] = (stack[7] + stack[8]);
stack[9] = stack[0];
stack[8] = stack[9]["fact"];
stack[10] = 6;
stack[8] = stack[8](stack[9], stack[10]);
stack[7] = (stack[7] + stack[8]);
stack[9] = stack[0];
stack[8] = stack[9]["loop"];
stack[10] = 10;
stack[11] = 0;
stack[8] = stack[8](stack[9], stack[10], stack[11]);
stack[7] = (stack[7] + stack[8]);
stack[9] = stack[0];
stack[8] = stack[9]["thisValue"];
stack[10] = 1;
stack[8] = stack[8](stack[9], stack[10]);
stack[7] = (stack[7] + stack[8]);
stack[8] = stack[0];
stack[8] = stack[4](stack[8]);
stack[7] = (stack[7] + stack[8]);
stack[5](stack[6], stack[7]);
return;
