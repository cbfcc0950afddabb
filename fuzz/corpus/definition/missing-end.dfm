object Form1: TTestForm
  object Button1: TButton
    Left = 1
end
