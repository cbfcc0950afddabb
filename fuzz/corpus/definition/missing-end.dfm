object Form1: TForm
  object Button1: TButton
    Left = 1
end
