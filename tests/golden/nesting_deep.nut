// original filename: nesting_deep.nut
// entry point name: main
// parameterList:
//   this
//   vargv
// localVarInfoList:
//   stack[0] : this
//   stack[1] : vargv
// generator: false
// variable param count: 1
stack[2] = "d1";
// function info
// original filename: nesting_deep.nut
// entry point name: d1
// parameterList:
//   this
//   a
// localVarInfoList:
//   stack[0] : this
//   stack[1] : a
//   stack[2] : f2
// generator: false
// variable param count: 0
stack[3] = function (a) {
  // function info
  // original filename: nesting_deep.nut
  // parameterList:
  //   this
  //   b
  // localVarInfoList:
  //   stack[0] : this
  //   stack[1] : b
  //   stack[2] : f3
  // generator: false
  // variable param count: 0
  stack[2] = function (b) {
    stack[2] = "Inner";
    stack[3] = class {};
    stack[4] = "v";
    stack[5] = 0;
    stack[3].newSlotA(stack[4], stack[5]);
    stack[3][stack[4]].setStatic(false);
    stack[4] = "get";
    // function info
    // original filename: nesting_deep.nut
    // entry point name: get
    // parameterList:
    //   this
    // localVarInfoList:
    //   stack[0] : this
    // generator: false
    // variable param count: 0
    stack[5] = function () {
      stack[1] = stack[0]["v"];
      return stack[1];
      return;
    }
    stack[3].newSlotA(stack[4], stack[5]);
    stack[3][stack[4]].setStatic(false);
    stack[0].newSlot(stack[2], stack[3]);
    stack[2] = stack[0][stack[2]];
    // function info
    // original filename: nesting_deep.nut
    // parameterList:
    //   this
    //   c
    // localVarInfoList:
    //   stack[0] : this
    //   stack[1] : c
    //   stack[2] : f4
    // generator: false
    // variable param count: 0
    stack[2] = function (c) {
      // function info
      // original filename: nesting_deep.nut
      // parameterList:
      //   this
      //   d
      // localVarInfoList:
      //   stack[0] : this
      //   stack[1] : d
      //   stack[2] : f5
      // generator: false
      // variable param count: 0
      stack[2] = function (d) {
        // function info
        // original filename: nesting_deep.nut
        // parameterList:
        //   this
        //   e
        // localVarInfoList:
        //   stack[0] : this
        //   stack[1] : e
        //   stack[2] : f6
        // generator: false
        // variable param count: 0
        stack[2] = function (e) {
          // function info
          // original filename: nesting_deep.nut
          // parameterList:
          //   this
          //   f
          // localVarInfoList:
          //   stack[0] : this
          //   stack[1] : f
          //   stack[2] : f7
          // generator: false
          // variable param count: 0
          stack[2] = function (f) {
            // function info
            // original filename: nesting_deep.nut
            // parameterList:
            //   this
            //   g
            // localVarInfoList:
            //   stack[0] : this
            //   stack[1] : g
            //   stack[2] : f8
            // generator: false
            // variable param count: 0
            stack[2] = function (g) {
              // function info
              // original filename: nesting_deep.nut
              // parameterList:
              //   this
              //   h
              // localVarInfoList:
              //   stack[0] : this
              //   stack[1] : h
              // generator: false
              // variable param count: 0
              stack[2] = function (h) {
                stack[2] = getOuter("a");
                stack[3] = getOuter("b");
                stack[2] = (stack[2] + stack[3]);
                stack[3] = getOuter("c");
                stack[2] = (stack[2] + stack[3]);
                stack[3] = getOuter("d");
                stack[2] = (stack[2] + stack[3]);
                stack[3] = getOuter("e");
                stack[2] = (stack[2] + stack[3]);
                stack[3] = getOuter("f");
                stack[2] = (stack[2] + stack[3]);
                stack[3] = getOuter("g");
                stack[2] = (stack[2] + stack[3]);
                stack[2] = (stack[2] + stack[1]);
                return stack[2];
                return;
              }
              stack[3] = stack[0];
              stack[4] = stack[1];
              stack[3] = stack[2](stack[3], stack[4]);
              return stack[3];
              return;
            }
            stack[3] = stack[0];
            stack[4] = stack[1];
            stack[3] = stack[2](stack[3], stack[4]);
            return stack[3];
            return;
          }
          stack[3] = stack[0];
          stack[4] = stack[1];
          stack[3] = stack[2](stack[3], stack[4]);
          return stack[3];
          return;
        }
        stack[3] = stack[0];
        stack[4] = stack[1];
        stack[3] = stack[2](stack[3], stack[4]);
        return stack[3];
        return;
      }
      stack[3] = stack[0];
      stack[4] = stack[1];
      stack[3] = stack[2](stack[3], stack[4]);
      stack[5] = stack[0];
      stack[4] = stack[5]["Inner"];
      stack[4] = stack[4](stack[5]);
      stack[5] = stack[4];
      stack[4] = stack[5]["get"];
      stack[4] = stack[4](stack[5]);
      stack[3] = (stack[3] + stack[4]);
      return stack[3];
      return;
    }
    stack[3] = stack[0];
    stack[4] = stack[1];
    stack[3] = stack[2](stack[3], stack[4]);
    return stack[3];
    return;
  }
  stack[3] = stack[0];
  stack[4] = stack[1];
  stack[3] = stack[2](stack[3], stack[4]);
  return stack[3];
  return;
}
stack[0].newSlot(stack[2], stack[3]);
stack[2] = stack[0][stack[2]];
stack[3] = stack[0];
stack[2] = stack[3]["print"];
stack[5] = stack[0];
stack[4] = stack[5]["d1"];
stack[6] = 1;
stack[4] = stack[4](stack[5], stack[6]);
stack[2](stack[3], stack[4]);
return;
