// original filename: control_flow_debuginfo.nut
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
// line 2
stack[2] = "classify";
// function info
// original filename: control_flow_debuginfo.nut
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
  // line 3
  stack[2] = 0;
  if (!(stack[1] < stack[2])) {
    goto label6;
  }
  stack[2] = "negative";
  return stack[2];
  goto label18;
label6:
  // line 4
  stack[2] = 0;
  stack[2] = (stack[1] == stack[2]);
  if (!stack[2]) {
    goto label13;
  }
  stack[2] = "zero";
  return stack[2];
  goto label18;
label13:
  // line 5
  stack[2] = 10;
  if (!(stack[1] < stack[2])) {
    goto label18;
  }
  stack[2] = "small";
  return stack[2];
label18:
  // line 6
  stack[2] = "large";
  return stack[2];
  // line 7
  return;
}
stack[0].newSlot(stack[2], stack[3]);
stack[2] = stack[0][stack[2]];
// line 8
stack[2] = "loops";
// function info
// original filename: control_flow_debuginfo.nut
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
  // line 9
  stack[2] = 0;
  // line 10
  stack[3] = 0;
label4:
  if (!(stack[3] < stack[1])) {
    goto label20;
  }
  // line 11
  stack[4] = 2;
  stack[4] = (stack[3] % stack[4]);
  stack[5] = 0;
  stack[4] = (stack[4] == stack[5]);
  if (!stack[4]) {
    goto label12;
  }
  goto label18;
label12:
  // line 12
  stack[4] = 50;
  if (!(stack[3] > stack[4])) {
    goto label16;
  }
  goto label20;
label16:
  // line 13
  stack[2] = (stack[2] + stack[3]);
label18:
  stack[4] = (stack[3]++);
  goto label4;
label20:
  // line 15
  stack[3] = stack[1];
  // line 16
label23:
  stack[4] = 0;
  if (!(stack[3] > stack[4])) {
    goto label32;
  }
  stack[4] = 3;
  stack[3] = (stack[3] - stack[4]);
  stack[4] = 7;
  stack[4] = (stack[3] == stack[4]);
  if (!stack[4]) {
    goto label31;
  }
  goto label32;
label31:
  goto label23;
label32:
  // line 17
label33:
  stack[4] = (stack[3]++);
  stack[4] = 5;
  if (!(stack[3] < stack[4])) {
    goto label37;
  }
  goto label33;
label37:
  // line 18
  stack[4] = (stack[2] + stack[3]);
  return stack[4];
  // line 19
  return;
}
stack[0].newSlot(stack[2], stack[3]);
stack[2] = stack[0][stack[2]];
// line 20
stack[2] = "grade";
// function info
// original filename: control_flow_debuginfo.nut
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
  // line 21
  stack[2] = 10;
  stack[2] = (stack[1] / stack[2]);
  stack[3] = 10;
  stack[3] = (stack[2] == stack[3]);
  if (!stack[3]) {
    goto label7;
  }
  goto label10;
label7:
  stack[3] = 9;
  stack[3] = (stack[2] == stack[3]);
  if (!stack[3]) {
    goto label14;
  }
label10:
  // line 23
  stack[3] = "A";
  return stack[3];
  goto label17;
label14:
  stack[3] = 8;
  stack[3] = (stack[2] == stack[3]);
  if (!stack[3]) {
    goto label21;
  }
label17:
  // line 24
  stack[3] = "B";
  return stack[3];
  goto label24;
label21:
  stack[3] = 7;
  stack[3] = (stack[2] == stack[3]);
  if (!stack[3]) {
    goto label28;
  }
label24:
  // line 25
  stack[3] = "C";
  return stack[3];
  goto label31;
label28:
  stack[3] = 6;
  stack[3] = (stack[2] == stack[3]);
  if (!stack[3]) {
    goto label34;
  }
label31:
  // line 26
  stack[3] = "D";
  return stack[3];
label34:
  // line 27
  stack[3] = "F";
  return stack[3];
  // line 29
  return;
}
stack[0].newSlot(stack[2], stack[3]);
stack[2] = stack[0][stack[2]];
// line 30
stack[2] = "names";
// function info
// original filename: control_flow_debuginfo.nut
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
  // line 31
  stack[2] = (stack[1] == "red");
  if (!stack[2]) {
    goto label7;
  }
  // line 32
  stack[2] = 1;
  return stack[2];
  goto label9;
label7:
  stack[2] = (stack[1] == "green");
  if (!stack[2]) {
    goto label13;
  }
label9:
  // line 33
  stack[2] = 2;
  return stack[2];
  goto label15;
label13:
  stack[2] = (stack[1] == "blue");
  if (!stack[2]) {
    goto label18;
  }
label15:
  // line 34
  stack[2] = 3;
  return stack[2];
label18:
  // line 36
  stack[2] = 0;
  return stack[2];
  // line 37
  return;
}
stack[0].newSlot(stack[2], stack[3]);
stack[2] = stack[0][stack[2]];
// line 38
stack[3] = stack[0];
stack[2] = stack[3]["loops"];
stack[4] = 20;
stack[2] = stack[2](stack[3], stack[4]);
stack[3] = 10;
if (!(stack[2] > stack[3])) {
  goto label24;
}
stack[2] = "big";
goto label25;
label24:
stack[2] = "little";
label25:
// line 39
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
// line 40
return;
