object Form1: TTestForm
  Button1.Caption = 'x'
  object Button1: TButton
  end
end
