// original filename: control_flow.nut
// entry point name: main
// parameterList:
//   this
//   vargv
// localVarInfoList:
//   stack[0] : this
//   stack[1] : vargv
//   stack[2] : ternary
// generator: false
// variable param count: 1
stack[2] = "classify";
// function info
// original filename: control_flow.nut
// entry point name: classify
// parameterList:
//   this
//   n
// localVarInfoList:
//   stack[0] : this
//   stack[1] : n
// generator: false
// variable param count: 0
stack[3] = function (n) {
  stack[2] = 0;
  if (!(stack[1] < stack[2])) {
    goto label5;
  }
  stack[2] = "negative";
  return stack[2];
  goto label15;
label5:
  stack[2] = 0;
  stack[2] = (stack[1] == stack[2]);
  if (!stack[2]) {
    goto label11;
  }
  stack[2] = "zero";
  return stack[2];
  goto label15;
label11:
  stack[2] = 10;
  if (!(stack[1] < stack[2])) {
    goto label15;
  }
  stack[2] = "small";
  return stack[2];
label15:
  stack[2] = "large";
  return stack[2];
  return;
}
stack[0].newSlot(stack[2], stack[3]);
stack[2] = stack[0][stack[2]];
stack[2] = "loops";
// function info
// original filename: control_flow.nut
// entry point name: loops
// parameterList:
//   this
//   limit
// localVarInfoList:
//   stack[0] : this
//   stack[1] : limit
//   stack[2] : sum
//   stack[3] : j
//   stack[3] : i
// generator: false
// variable param count: 0
stack[3] = function (limit) {
  stack[2] = 0;
  stack[3] = 0;
label2:
  if (!(stack[3] < stack[1])) {
    goto label15;
  }
  stack[4] = 2;
  stack[4] = (stack[3] % stack[4]);
  stack[5] = 0;
  stack[4] = (stack[4] == stack[5]);
  if (!stack[4]) {
    goto label9;
  }
  goto label13;
label9:
  stack[4] = 50;
  if (!(stack[3] > stack[4])) {
    goto label12;
  }
  goto label15;
label12:
  stack[2] = (stack[2] + stack[3]);
label13:
  stack[4] = (stack[3]++);
  goto label2;
label15:
  stack[3] = stack[1];
label16:
  stack[4] = 0;
  if (!(stack[3] > stack[4])) {
    goto label25;
  }
  stack[4] = 3;
  stack[3] = (stack[3] - stack[4]);
  stack[4] = 7;
  stack[4] = (stack[3] == stack[4]);
  if (!stack[4]) {
    goto label24;
  }
  goto label25;
label24:
  goto label16;
label25:
  stack[4] = (stack[3]++);
  stack[4] = 5;
  if (!(stack[3] < stack[4])) {
    goto label29;
  }
  goto label25;
label29:
  stack[4] = (stack[2] + stack[3]);
  return stack[4];
  return;
}
stack[0].newSlot(stack[2], stack[3]);
stack[2] = stack[0][stack[2]];
stack[2] = "grade";
// function info
// original filename: control_flow.nut
// entry point name: grade
// parameterList:
//   this
//   score
// localVarInfoList:
//   stack[0] : this
//   stack[1] : score
// generator: false
// variable param count: 0
stack[3] = function (score) {
  stack[2] = 10;
  stack[2] = (stack[1] / stack[2]);
  stack[3] = 10;
  stack[3] = (stack[2] == stack[3]);
  if (!stack[3]) {
    goto label6;
  }
  goto label9;
label6:
  stack[3] = 9;
  stack[3] = (stack[2] == stack[3]);
  if (!stack[3]) {
    goto label12;
  }
label9:
  stack[3] = "A";
  return stack[3];
  goto label15;
label12:
  stack[3] = 8;
  stack[3] = (stack[2] == stack[3]);
  if (!stack[3]) {
    goto label18;
  }
label15:
  stack[3] = "B";
  return stack[3];
  goto label21;
label18:
  stack[3] = 7;
  stack[3] = (stack[2] == stack[3]);
  if (!stack[3]) {
    goto label24;
  }
label21:
  stack[3] = "C";
  return stack[3];
  goto label27;
label24:
  stack[3] = 6;
  stack[3] = (stack[2] == stack[3]);
  if (!stack[3]) {
    goto label29;
  }
label27:
  stack[3] = "D";
  return stack[3];
label29:
  stack[3] = "F";
  return stack[3];
  return;
}
stack[0].newSlot(stack[2], stack[3]);
stack[2] = stack[0][stack[2]];
stack[2] = "names";
// function info
// original filename: control_flow.nut
// entry point name: names
// parameterList:
//   this
//   k
// localVarInfoList:
//   stack[0] : this
//   stack[1] : k
// generator: false
// variable param count: 0
stack[3] = function (k) {
  stack[2] = (stack[1] == "red");
  if (!stack[2]) {
    goto label5;
  }
  stack[2] = 1;
  return stack[2];
  goto label7;
label5:
  stack[2] = (stack[1] == "green");
  if (!stack[2]) {
    goto label10;
  }
label7:
  stack[2] = 2;
  return stack[2];
  goto label12;
label10:
  stack[2] = (stack[1] == "blue");
  if (!stack[2]) {
    goto label14;
  }
label12:
  stack[2] = 3;
  return stack[2];
label14:
  stack[2] = 0;
  return stack[2];
  return;
}
stack[0].newSlot(stack[2], stack[3]);
stack[2] = stack[0][stack[2]];
stack[3] = stack[0];
stack[2] = stack[3]["loops"];
stack[4] = 20;
stack[2] = stack[2](stack[3], stack[4]);
stack[3] = 10;
if (!(stack[2] > stack[3])) {
  goto label19;
}
stack[2] = "big";
goto label20;
label19:
stack[2] = "little";
label20:
stack[4] = stack[0];
stack[3] = stack[4]["print"];
stack[6] = stack[0];
stack[5] = stack[6]["classify"];
stack[7] = 5;
stack[5] = stack[5](stack[6], stack[7]);
stack[7] = stack[0];
stack[6] = stack[7]["grade"];
stack[8] = 85;
stack[6] = stack[6](stack[7], stack[8]);
stack[5] = (stack[5] + stack[6]);
stack[7] = stack[0];
stack[6] = stack[7]["names"];
stack[8] = "green";
stack[6] = stack[6](stack[7], stack[8]);
stack[5] = (stack[5] + stack[6]);
stack[5] = (stack[5] + stack[2]);
stack[3](stack[4], stack[5]);
return;
